// SPDX-License-Identifier: GPL-2.0-or-later
// Any bytes read field by field: each read gives a field or the run-time
// error past the end, and the reader always reaches the end.
#include "FuzzInput.h"
#include "runtime/FieldReader.h"
#include "runtime/RuntimeError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    rt::FieldReader reader(fuzz::bytes(data, size), QStringLiteral("fuzz.txt"));
    std::size_t fields = 0;
    while (!reader.atEnd()) {
        reader.next();
        fuzz::require(++fields <= size, "more fields than bytes");
    }
    try {
        reader.next();
        fuzz::require(false, "a read past the end gave a field");
    } catch (const rt::RuntimeError& e) {
        fuzz::require(e.kind() == rt::ErrorKind::ReadPastEnd, "the error past the end is another one");
    }
    return 0;
}
