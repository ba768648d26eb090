// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Test entry for Qt Test classes: uses the program's own application object,
// so handlers run exactly as in the program (run-time errors included), and
// replaces ending the program by a recorded status.
#include "runtime/Application.h"
#include "runtime/RuntimeError.h"

#include <QTest>

#define ORBALIS_TEST_MAIN(TestObject)                                                                                  \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        rt::Application app(argc, argv);                                                                               \
        rt::setEndHandler([](int status) { throw rt::ProgramEnded{status}; });                                         \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
