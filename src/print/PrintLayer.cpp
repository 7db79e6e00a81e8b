// Placeholder so the layer builds before its first feature lands.
namespace vtx::print { int layerVersion() { return 1; } }
