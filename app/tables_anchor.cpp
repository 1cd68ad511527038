// Keeps the tables library non-empty before any table exists.
namespace app { int tablesAnchor = 0; }
