#pragma once
// What makes a file the one it is besides its bytes: owner, group, mode, ACL
// and extended attributes. A replace gives the name a new file, which must
// carry all of them over.
#include <sys/stat.h>

// Gives the new file (fd) the old file's owner and group (the group alone when
// the owner cannot be given, as a group member may), its mode, then its
// extended attributes, the access ACL (system.posix_acl_access) among them,
// after the mode so that the ACL's mask is not widened. True when everything
// was kept; false when something could not be (the new file is then unfit to
// replace the old one, and the caller writes the old file in place instead).
bool CopyFileIdentity(int oldFd, const struct stat& old, int newFd);
