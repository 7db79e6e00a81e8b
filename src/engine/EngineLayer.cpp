// Placeholder so the layer builds before its first feature lands.
namespace vtx::engine { int layerVersion() { return 1; } }
