# Writes the file IN as the C++ character array NAME (with NAME##Size) in
# namespace lw to OUT. Run at build time: cmake -DIN=... -DOUT=... -DNAME=... -P
file(READ "${IN}" text)
set(delimiter "lwembed")
string(FIND "${text}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${IN} contains the raw string delimiter )${delimiter}\"")
endif()
file(WRITE "${OUT}" "// Generated from ${IN}; edit that file instead.\n#include <cstddef>\n\nnamespace lw {\n\n"
     "extern const char ${NAME}[] = R\"${delimiter}(${text})${delimiter}\";\n"
     "extern const std::size_t ${NAME}Size = sizeof(${NAME}) - 1;\n\n} // namespace lw\n")
