#pragma once
// Marks a field for the editor's property view. It has no behaviour in the running game: a field carries it
// as an empty member beside itself, e.g. `[[no_unique_address]] EditorPropertyAttribute _speedProperty;`.
class EditorPropertyAttribute {};
