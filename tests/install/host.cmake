# The CMakeLists.txt of a host that uses an installed engine.
cmake_minimum_required(VERSION 3.25)
project(host C)

find_package(vrk_bd 1.0 REQUIRED)
add_executable(host host.c)
target_compile_options(host PRIVATE -fexec-charset=CP1251)
target_link_libraries(host PRIVATE vrk_bd::vrk_bd)
