#pragma once

// How hard a writer compresses. Each kind maps the four steps onto its own settings;
// a kind that has no stored form (the compressed tar kinds) never gets Store.
enum class ORCompressionLevel { Store, Fast, Normal, Best };

namespace ORCompressionLevels {

// The threads a writer compresses on: one per core this process may run on (so two
// under `taskset -c 0,1`), at most limit.
int threads(int limit = 8);

} // namespace ORCompressionLevels
