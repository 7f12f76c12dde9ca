// The one compile that names where this clone lies: it includes nothing, so that missing the
// compiler cache costs nothing.
extern const char glowmereSourceRoot[] = GLOWMERE_SOURCE_ROOT;
