#pragma once
// The class library's general exception, as the windows name it.
#include "platform/core/Exception.h"

namespace zeldu::ui {

using zeldu::Exception;

}  // namespace zeldu::ui
