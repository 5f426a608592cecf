// The game library's version string, shown in logs and crash reports.
namespace vb {
extern const char* const GAME_VERSION;
const char* const GAME_VERSION = "0.1.0";
}  // namespace vb
