#pragma once

namespace numira::widgets {

// How the translation passes of numira and of the modules treat a control.
// The walker (controlwalker.h) tells a control's kind from its dynamic
// property "kind" when set, else from its class. This header names no Qt
// class, so rules that work without a window (the modules' translation
// rules) name the same kinds.
enum class ControlKind {
  SpeedButton,
  MenuItem,
  Action,
  Label,
  StaticText,
  GroupBox,
  CollapsibleGroupBox,
  TabSheet,     // a page of a page control; its caption is its window title
  RadioButton,
  ToolButton,
  CheckBox,
  DataCheckBox,
  TextField,
  NumberField,
  LabeledEdit,  // a text field with a caption label of its own: the label carries the kind
  NumericEdit,
  List,
  ListBox,
  Panel,
  Grid,
  Splitter,
  UpDown,
  Other,
};

}  // namespace numira::widgets
