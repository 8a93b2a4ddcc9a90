// Keeps the window library non-empty while no family window is built.
namespace cs {
void Family_Windows_Anchor() {}
}  // namespace cs
