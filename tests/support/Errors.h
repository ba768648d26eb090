// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The run-time error a piece of code raises, for the tests that check which
// one (a damaged file, a missing one, a setting out of range):
//
//   const auto e = testsupport::errorOf([&] { rt::loadPicture(path); });
//   QVERIFY(e);
//   QCOMPARE(e->kind(), rt::ErrorKind::FileNotFound);
//   QCOMPARE(testsupport::errorKindOf([&] { ... }), rt::ErrorKind::BadFileFormat);
#include "runtime/RuntimeError.h"

#include <optional>

namespace testsupport {
// The error raised, or none when the code ran through.
template <class F> std::optional<rt::RuntimeError> errorOf(F&& f)
{
    try {
        f();
    } catch (const rt::RuntimeError& e) {
        return e;
    }
    return std::nullopt;
}

// Its kind; ErrorKind(-1) when none was raised.
template <class F> rt::ErrorKind errorKindOf(F&& f)
{
    const std::optional<rt::RuntimeError> e = errorOf(std::forward<F>(f));
    return e ? e->kind() : rt::ErrorKind(-1);
}
}
