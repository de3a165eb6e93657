#pragma once
// Qt's SVG renderer reports a parse error only as a log message: while one of
// these lives, the first message is kept (and nothing reaches the terminal),
// so that it can become the reason of the reader's own message.
#include <QtGlobal>
#include <string>

namespace interchange {

class QtMessageCatcher {
  public:
    QtMessageCatcher();
    ~QtMessageCatcher();
    QtMessageCatcher(const QtMessageCatcher&) = delete;
    QtMessageCatcher& operator=(const QtMessageCatcher&) = delete;

    // "Cannot read file '…', because: X (line 2)" -> "X (line 2)"; empty if
    // nothing was said.
    static std::string Reason();

  private:
    QtMessageHandler m_previous;
};

}  // namespace interchange
