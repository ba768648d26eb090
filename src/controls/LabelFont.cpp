#include "controls/LabelFont.h"

#include "runtime/Application.h"

namespace controls {
QFont FontSpec::toFont() const { return rt::layoutFont(name, size, bold, italic); }
}
