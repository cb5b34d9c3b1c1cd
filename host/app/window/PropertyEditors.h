#pragma once

class KvProperty;
class QWidget;

/// A widget without a parent that shows the property's value and map, sets them, and follows them when they change.
/// It is named like the property, and goes idle when the property is deleted.
[[nodiscard]] QWidget* createPropertyEditor(KvProperty& property);

/// The width in which an editor shows a value such as "100.0 %" whole, beside its Map button.
[[nodiscard]] int usableEditorWidth();
