#pragma once

#include <QMenu>

class KvShaderEditorClient;
class TShaderBlock;
struct BlockGroup;

/// The context menu of a canvas, made for its current block and port, its selection and the block clipboard.
///
/// Each section begins with a separator; QMenu shows none at its ends and only one where several meet.
class CanvasMenu : public QMenu {
    Q_OBJECT

public:
    explicit CanvasMenu(KvShaderEditorClient& canvas);

private:
    using Command = void (KvShaderEditorClient::*)();

    QAction* addCommand(QMenu* menu, const QString& text, Command command, const QVariant& entryData = {});

    void addPortEntries();
    void addBlockEntries(const TShaderBlock& block);
    void addPassEntries(const TShaderBlock& root);
    void addSelectionEntries();
    void addNewBlockMenu();
    void addBlockGroup(QMenu* parent, const BlockGroup& group);
    void addSubOutputs(QMenu* parent);
    void addViewEntries();

    KvShaderEditorClient& m_canvas;
};
