#pragma once

class ColorImagePanel;
class DocumentInfoPanel;
class FontPanel;
class Form5Host;
class Form6Host;
class FormPanel;
class IeOnlyPanel;
class LinkPanel;
class ListPanel;
class NnOnlyPanel;
class Palette;
class PluginPanel;
class QTabWidget;
class StyleSheetPanel;
class TablePanel;

// The tag tabs and what stands on them: each tag panel, and the palette
// and dialogs several panels share. Pointers into the window that owns
// them, for the commands that bring a panel up.
struct TagPanels {
    QTabWidget *TabStrip1 = nullptr;
    Palette *palette = nullptr;
    Form5Host *form5 = nullptr;
    Form6Host *form6 = nullptr;
    ColorImagePanel *colorImagePanel = nullptr;
    FontPanel *fontPanel = nullptr;
    ListPanel *listPanel = nullptr;
    LinkPanel *linkPanel = nullptr;
    StyleSheetPanel *styleSheetPanel = nullptr;
    IeOnlyPanel *ieOnlyPanel = nullptr;
    NnOnlyPanel *nnOnlyPanel = nullptr;
    DocumentInfoPanel *documentInfoPanel = nullptr;
    PluginPanel *pluginPanel = nullptr;
    TablePanel *tablePanel = nullptr;
    FormPanel *formPanel = nullptr;
};
