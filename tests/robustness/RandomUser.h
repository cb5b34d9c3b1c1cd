#pragma once

#include "Dice.h"
#include "support/CatalogDriver.h"
#include "support/DesignerDriver.h"
#include "support/Dialogs.h"
#include "support/OpenedUrls.h"

#include <span>

class KvShaderDesignerDlg;

/// Works the catalog and its designers with the mouse, the keys and the menus, and without any plan.
class RandomUser {
public:
    struct Deed {
        const char* name;
        int weight;
        void (*perform)(RandomUser&);
        /// Whether it may take a stored network away, or put another in its place.
        bool replacesStored = false;
    };

    RandomUser(KvShaderNotebook& notebook, unsigned seed);

    /// Does one thing on the page that is on show, and tells which.
    const Deed& act();

    /// Called after each deed in a designer dialog, of which one `act` may hold many.
    std::function<void(const KvShaderEditor&)> afterDeedInDialog;

private:
    static std::span<const Deed> canvasDeeds();
    static std::span<const Deed> catalogDeeds();
    const Deed& doOneOf(std::span<const Deed> deeds);
    const Deed& doOnCanvas();
    void answer(QDialog& dialog);
    void workIn(KvShaderDesignerDlg& dialog);

    /// Chooses an entry of a context menu that matches the pattern, and follows its submenus at random.
    void chooseAny(QWidget* widget, QPoint position, const QString& pattern);

    // On the canvas.
    const TShaderBlock* anyBlock();
    QPoint anyPoint();
    QPoint anyPort();
    /// Scrolls a canvas point into view, and returns it.
    QPoint reach(QPoint point) const;
    void drag(QPoint from, QPoint to) const;
    void chooseOnCanvas(QPoint point, const QString& pattern);
    void wire();
    void editBlock();
    void pressOnCanvas(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
    void viewCode();
    void useLibrary();

    // In the catalog.
    /// The caption of a shader on show; empty when there is none.
    QString anyShader();
    void chooseForShader(const QString& entry);
    void chooseForCategory(const QString& entry);
    void dragShader();
    void enterDesigner();

    KvShaderNotebook& m_notebook;
    CatalogDriver m_catalog;
    DesignerDriver m_designer;
    Dice m_dice;
    OpenedUrls m_openedUrls;
    UnannouncedDialogs m_dialogs;
};
