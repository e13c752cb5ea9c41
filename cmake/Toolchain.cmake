set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(QUORLIX_RESOURCE_DIR ${PROJECT_BINARY_DIR}/resources)

# Layouts name only the fields that they set. GCC 12 sees overlaps in plain std::string sums (its bug 105329).
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -Wno-restrict)
add_compile_options(-fno-semantic-interposition)
add_link_options(LINKER:--no-undefined)

if(QUORLIX_SANITIZERS)
    add_compile_options(-fsanitize=${QUORLIX_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QUORLIX_SANITIZERS})
endif()
