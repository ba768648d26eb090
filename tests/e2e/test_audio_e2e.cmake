# The end-to-end test starts the real program: build it first, and give the
# child its own X screen and SDL's disk driver (set by the test for the
# program only).
add_dependencies(${target} Orbalis)
set_tests_properties(${target} PROPERTIES TIMEOUT 180 LABELS "e2e")
