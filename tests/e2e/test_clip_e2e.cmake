# The end-to-end test starts the real program with its modules: build them
# first. The test starts its own X screen.
add_dependencies(${target} Orbalis)
set_tests_properties(${target} PROPERTIES TIMEOUT 120 LABELS "e2e")
