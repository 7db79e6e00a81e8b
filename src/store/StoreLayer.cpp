// Placeholder so the layer builds before its first feature lands.
namespace vtx::store { int layerVersion() { return 1; } }
