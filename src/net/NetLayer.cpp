// Placeholder so the layer builds before its first feature lands.
namespace vtx::net { int layerVersion() { return 1; } }
