target_link_libraries(${target} PRIVATE halvane-window)
