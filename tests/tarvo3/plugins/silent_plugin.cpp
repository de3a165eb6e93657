// A library with the entry that answers no command.
#include "host/plug_cmd_record.h"

extern "C" __attribute__((visibility("default"))) int Tarvo3PlugMain(PlugCmdRecord*) {
    return 1;
}
