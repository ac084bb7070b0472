# Embeds text files into a library at build time.
#
#   vexa_embed_resources(<target> FUNCTION <qualified C++ name> FILES <file>...)
#
# generates a source file for <target> that defines
#
#   std::optional<std::string_view> <qualified C++ name>(std::string_view name);
#
# which returns the contents of the file whose name without folder and extension is `name`, or
# nothing for an unknown name. The caller declares the function in a header of its own. The
# generated file is remade whenever one of the files changes.
#
# Run as a script (cmake -P) this file writes that source; the function above sets up that call.

if(CMAKE_SCRIPT_MODE_FILE)
  # Script mode: VEXA_EMBED_OUTPUT, VEXA_EMBED_FUNCTION and VEXA_EMBED_FILES ('|'-separated).
  string(REPLACE "|" ";" files "${VEXA_EMBED_FILES}")
  string(REGEX MATCH "^(.*)::([^:]+)$" qualified "${VEXA_EMBED_FUNCTION}")
  if(qualified)
    set(namespace "${CMAKE_MATCH_1}")
    set(function "${CMAKE_MATCH_2}")
  else()
    set(namespace "")
    set(function "${VEXA_EMBED_FUNCTION}")
  endif()

  set(arrays "")
  set(entries "")
  set(index 0)
  foreach(file IN LISTS files)
    get_filename_component(name "${file}" NAME_WE)
    file(READ "${file}" hex HEX)
    # Byte values as a character array: no escaping or literal length limits to worry about.
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
    string(REGEX REPLACE "(('[^']+',){16})" "\\1\n    " bytes "${bytes}")
    string(APPEND arrays "constexpr char kResource${index}[] = {\n    ${bytes}'\\0'};\n")
    string(APPEND entries "    {\"${name}\", std::string_view(kResource${index}, sizeof kResource${index} - 1)},\n")
    math(EXPR index "${index} + 1")
  endforeach()

  set(source "// Generated from the embedded resource files by cmake/EmbedResources.cmake; do not edit.\n")
  string(APPEND source "#include <array>\n#include <optional>\n#include <string_view>\n#include <utility>\n\n")
  if(namespace)
    string(APPEND source "namespace ${namespace} {\n\n")
  endif()
  string(APPEND source "namespace {\n\n${arrays}\n")
  string(APPEND source "constexpr std::array<std::pair<std::string_view, std::string_view>, ${index}> kResources{{\n${entries}}};\n\n")
  string(APPEND source "}  // namespace\n\n")
  string(APPEND source "std::optional<std::string_view> ${function}(std::string_view name) {\n")
  string(APPEND source "  for (const auto& [resource_name, text] : kResources) {\n")
  string(APPEND source "    if (resource_name == name) return text;\n  }\n  return std::nullopt;\n}\n")
  if(namespace)
    string(APPEND source "\n}  // namespace ${namespace}\n")
  endif()
  file(WRITE "${VEXA_EMBED_OUTPUT}" "${source}")
  return()
endif()

set(VEXA_EMBED_RESOURCES_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(vexa_embed_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 EMBED "" "FUNCTION" "FILES")
  if(NOT EMBED_FUNCTION OR NOT EMBED_FILES)
    message(FATAL_ERROR "vexa_embed_resources(${target}) needs FUNCTION and FILES")
  endif()
  set(files "")
  foreach(file IN LISTS EMBED_FILES)
    get_filename_component(path "${file}" ABSOLUTE)
    list(APPEND files "${path}")
  endforeach()
  string(REGEX REPLACE "[^A-Za-z0-9_]" "_" stem "${EMBED_FUNCTION}")
  set(output "${CMAKE_CURRENT_BINARY_DIR}/embedded/${stem}.cpp")
  list(JOIN files "|" joined)
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -DVEXA_EMBED_OUTPUT=${output} -DVEXA_EMBED_FUNCTION=${EMBED_FUNCTION}
            "-DVEXA_EMBED_FILES=${joined}" -P ${VEXA_EMBED_RESOURCES_SCRIPT}
    DEPENDS ${files} ${VEXA_EMBED_RESOURCES_SCRIPT}
    COMMENT "Embedding resources into ${EMBED_FUNCTION}"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}")
endfunction()
