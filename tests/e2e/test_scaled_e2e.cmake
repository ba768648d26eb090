# Starts the real program on larger virtual X screens of its own.
add_dependencies(${target} Orbalis)
set_tests_properties(${target} PROPERTIES TIMEOUT 300 LABELS "e2e")
