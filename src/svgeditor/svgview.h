#pragma once

#include "svgdocument.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class CMainFrame;
class QAction;
class QInputMethodEvent;
class QKeyEvent;
class QMimeData;

// The canvas of one open document of the editor frame: holds the document,
// opens, imports and saves files into it, fills the frame's property pane
// from the selection and applies the pane's edits, and paints the document.
class CSVGView : public QWidget
{
    Q_OBJECT

public:
    explicit CSVGView(CMainFrame *frame);

    CSVGDocument &document() { return m_document; }
    QString filePath() const { return m_filePath; }
    void setFilePath(const QString &path) { m_filePath = path; }
    bool IsModified() const { return m_document.IsModified(); }

    void ConnectPropertyPane();
    void DisconnectPropertyPane();
    void UpdatePropertyPane();

    // Each adds the file's drawing to the document as one selected group; a
    // file that cannot be read is told in a box and leaves the document as
    // it was.
    void OpenSvg(const std::wstring &path);
    void ImportAi(const std::wstring &path);
    void ImportDxf(const std::wstring &path);
    void InsertImageFile(const std::wstring &path);

    // Writes the document to its file, or asks for one first; fileName gets
    // the name of the file chosen by SaveAs. A drawing the program could not
    // read back is not written.
    bool Save(QString &fileName);
    bool SaveAs(QString &fileName);
    // Why the last save failed, for the user; empty when it did not fail or
    // the user chose no file.
    QString saveError() const { return m_saveError; }

    // Commands of the frame (svgview_commands.cpp): each changes the
    // document, repaints and refreshes the tab title.
    void ReloadFile();
    bool SaveAsJpg();
    bool SaveAsPng();
    void AlignLeft();
    void AlignTop();
    void AlignRight();
    void AlignBottom();
    void AlignHorLine();
    void AlignVerLine();
    void AlignHorSpace();
    void AlignVerSpace();
    void AlignSameWidth();
    void AlignSameHeight();
    void AlignSameSize();
    void MirrorRight();
    void MirrorBottom();
    void TurnRight();
    void TurnLeft();
    void LayerTop();
    void LayerBottom();
    void LayerUp();
    void LayerDown();
    void Group();
    void UnGroup();
    void Lock();
    void UnlockAll();
    void ZoomRestore();
    void ToggleRuler();
    void ToggleGrid();
    void SetTool(int tool);
    void SetProperty(const std::vector<std::wstring> &names, const std::vector<std::wstring> &values, bool drawStyle);
    void SetFillUrl(const std::wstring &text);

    // Events (svgview_events.cpp)
    // The image element text that pastes and drops insert.
    static std::wstring PictureElementText(int x, int y, int width, int height, const std::wstring &href);
    // The context menu's entries; "替换图片" only for one selected picture.
    QList<QAction *> ContextMenuActions(QObject *owner);
    // A right click: ends drawing by returning to the arrow; with the arrow
    // already chosen it opens the context menu.
    void ShowContextMenu();
    void SetToolCursor(int code);
    void LeftButtonPress(const QPoint &point);
    void LeftButtonRelease(const QPoint &point);
    void MouseMove(const QPoint &point);
    // Whether a key's text is typed into the text being edited.
    static bool IsTypedText(const QString &text);

public slots:
    void OntextChanged(const QString &strName, const QString &strValue);
    void OnCopy();
    void OnPaste();
    void OnDel();
    void OnRedo();
    void OnUndo();
    void OnGroup();
    void OnUnGroup();
    void OnRotate(int nValue, bool bFinish);
    void OnZoomSize(int nWidth, int nHeight, bool bFinish);
    void OnDrawLine();
    void OnDrawRect();
    void OnDrawCircle();
    void OnDrawEllipse();
    void OnDrawPolyline();
    void OnDrawPolygon();
    void OnDrawPath();
    void OnDrawText();
    void OnDrawImage(const QString &strFilePath);
    // Goes on drawing the one selected polyline, polygon or path.
    void OnDrawContinue();
    void OnCanvasNoBack();
    void OnCanvasDeepBlue();
    void OnCanvasMidBlue();
    void OnCanvasLightBlue();
    void OnCanvasWhite();
    void OnCanvasDeepBlack();
    void OnCanvasMoreColor();
    void OnReplaceImage();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void Forward(void (CSVGDocument::*operation)());
    // The operation, then the selection dissolved and gathered into one group.
    void TransformAndRegroup(void (CSVGDocument::*operation)());
    bool SavePicture(const QString &caption, const QString &startName, const QString &filter,
                     const std::wstring &format, const char *fileFormat, int quality);
    // Replaces the file with the text whole, or leaves it as it was.
    bool saveTextFile(const QString &path, const QByteArray &bytes);
    void RepaintWhenAsked();
    void UpdateTabTitle();
    // The drawing converted from another format, mirrored into the document's
    // y-down space as a whole and gathered into one group.
    void ImportConvertedText(const std::wstring &svgText, const QString &error);
    void TellNotOpened(const QString &reason);
    // The picture file as base64 text, within what a drawing keeps of one;
    // empty, said in a box, when it cannot be read.
    std::wstring ReadPictureBase64(const QString &path);

    void SetCanvas(const QColor &colour);
    void DropSvgText(const QByteArray &text, const QPoint &point);
    void DropPictures(const QMimeData *data, const QPoint &point);
    // True when the key was typed into the text being edited.
    bool KeyPress(QKeyEvent *event);
    void TypeText(const QString &text);
    // Consumes the event unless it carries neither a commit nor a composition.
    bool InputMethod(QInputMethodEvent *event);
    bool IsSingleImageSelected() const;
    void RestartTimer(int &timerId, int interval);
    void NoteActivity();

    CMainFrame *m_frame;
    QPoint m_lastPress;
    int m_caretTimer = -1;
    int m_dropTimer = -1;
    qint64 m_lastActivity = 0;
    QString m_filePath;
    QString m_saveError;
    CSVGDocument m_document;
};
