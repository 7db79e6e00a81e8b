# Writes a C++ source holding the given files as string constants (run with cmake -P).
file(READ ${SCHEMA} schema_text)
file(READ ${CLUBS} clubs_text)
file(WRITE ${OUT}.tmp
"// Generated at build time from the installed schema and club list; do not edit.\n"
"#include \"service/ServiceEmbedded.h\"\n\n"
"namespace vtx\n{\n\n"
"std::string_view embeddedResultsSchema()\n{\n    return R\"vtxembed(${schema_text})vtxembed\";\n}\n\n"
"std::string_view embeddedClubList()\n{\n    return R\"vtxembed(${clubs_text})vtxembed\";\n}\n\n"
"} // namespace vtx\n")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
