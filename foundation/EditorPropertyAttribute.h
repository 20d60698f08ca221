#pragma once
// Marks a field for the editor's property view. The running game gives it no behaviour, so it is an empty
// type: nothing reads it and it costs nothing where it is used as a marker.
class EditorPropertyAttribute {};
