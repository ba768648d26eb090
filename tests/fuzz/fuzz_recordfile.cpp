// SPDX-License-Identifier: GPL-2.0-or-later
// Any file read as fixed-length records: every record up to the count reads
// whole, the one after is the run-time error.
#include "FuzzInput.h"
#include "runtime/RecordFile.h"
#include "runtime/RuntimeError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int length = 1 + data[0] % 255;
    const QString path = fuzz::scratchFile(fuzz::bytes(data + 1, size - 1), ".dat");
    rt::RecordFile file(path, length);
    const qint64 count = file.recordCount();
    fuzz::require(count >= 0 && count <= qint64(size), "record count out of range");
    for (qint64 r = 1; r <= count; ++r)
        fuzz::require(file.read(r).size() == length, "a record of the wrong length");
    try {
        file.read(count + 1);
        fuzz::require(false, "a record past the end was read");
    } catch (const rt::RuntimeError&) {
    }
    file.close();
    return 0;
}
