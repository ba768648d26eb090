# The real program on its own X screen, driven by keys alone (xdotool).
add_dependencies(${target} Orbalis)
set_tests_properties(${target} PROPERTIES TIMEOUT 240 LABELS "e2e")
