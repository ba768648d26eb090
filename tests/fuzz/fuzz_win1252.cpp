// SPDX-License-Identifier: GPL-2.0-or-later
// Any bytes decoded from Windows-1252 and encoded again come back the same.
#include "FuzzInput.h"
#include "runtime/Win1252.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray in = fuzz::bytes(data, size);
    const QString text = rt::fromWin1252(in);
    fuzz::require(text.size() == in.size(), "one character per byte");
    bool ok = false;
    fuzz::require(rt::toWin1252(text, &ok) == in && ok, "the bytes do not come back");
    return 0;
}
