#pragma once
// What the operating system's error numbers mean, in the tools' Portuguese: the C library's own texts
// are English ("No such file or directory") and would end a Portuguese sentence in another language.
#include <QString>

namespace zeldu {

// The reason for errno `code` ("arquivo ou pasta inexistente"); a number the table lacks is named by
// its number.
QString systemErrorText(int code);

}  // namespace zeldu
