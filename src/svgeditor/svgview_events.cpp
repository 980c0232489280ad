/*
 * Turns mouse, keyboard, input method, clipboard and drag-and-drop input into calls on m_document,
 * then refreshes the canvas, the property pane and the tab title as needed. Mouse buttons, moves,
 * keys and composed text arrive through eventFilter, while the wheel, timers and drops use the
 * widget's own event handlers. The document's mouse methods return a cursor code that
 * SetToolCursor turns into a cursor. Two fields link the handlers: m_lastPress decides where a
 * pasted picture goes, and m_lastActivity holds back the caret's blinking while the user is busy.
 */
#include "svgview.h"

#include "mainframe.h"
#include "svgimage.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QColorDialog>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <map>

namespace {

// The pause is longer than the timer's period: the timer only looks, and timerEvent decides
// whether enough time has passed.
constexpr int CaretBlinkMs = 500;
constexpr int CaretTimerMs = 200;

std::wstring Number(int value)
{
    return std::to_wstring(value);
}

// One number serves as both x and y of the hot spot, so the active point lies on the picture's
// diagonal.
QCursor PictureCursor(const char *path, int hotSpot)
{
    return QCursor(QPixmap::fromImage(QImage(QString::fromLatin1(path))), hotSpot, hotSpot);
}

} // namespace

// The href is inserted without escaping, so it must hold no quotes, ampersands or angle brackets.
// Base64 data has none of them.
std::wstring CSVGView::PictureElementText(int x, int y, int width, int height, const std::wstring &href)
{
    return L"<image x=\"" + Number(x) + L"\" y=\"" + Number(y) + L"\" width=\"" + Number(width) +
           L"\" height=\"" + Number(height) + L"\" xlink:href=\"" + href + L"\"/>";
}

// Restarts the pause that timerEvent measures, so that the caret does not flip in the middle of
// typing.
void CSVGView::NoteActivity()
{
    m_lastActivity = QDateTime::currentMSecsSinceEpoch();
}

void CSVGView::OnCopy()
{
    const std::wstring text = m_document.CopySelection();
    // With nothing to copy, the clipboard keeps what it had.
    if (!text.empty())
        QApplication::clipboard()->setText(QString::fromStdWString(text));
    UpdateTabTitle();
}

void CSVGView::OnPaste()
{
    // Text wins over a picture: a clipboard that offers both is pasted as text, and the picture is
    // used only when the text is missing or empty.
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (data && data->hasText() && !data->text().isEmpty()) {
        m_document.PasteText(data->text().toStdWString());
        RepaintWhenAsked();
    } else if (data && data->hasImage()) {
        const QImage picture = qvariant_cast<QImage>(data->imageData());
        if (!picture.isNull()) {
            // The picture is encoded as PNG in memory, so it is embedded in the drawing and needs
            // no file beside it.
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "PNG");
            // The top left corner goes where the left button was last pressed, converted from view
            // to document coordinates. The pixel size becomes the size in the document.
            const QPoint corner = m_document.ViewToDoc(m_lastPress);
            m_document.PasteText(PictureElementText(corner.x(), corner.y(), picture.width(), picture.height(),
                                                    L"data:image/png;base64," +
                                                        QString::fromLatin1(png.toBase64()).toStdWString()));
            RepaintWhenAsked();
        }
    }
    UpdateTabTitle();
}

void CSVGView::OnDel()
{
    if (m_document.DeleteSelection())
        NoteActivity();
    RepaintWhenAsked();
    UpdatePropertyPane();
    UpdateTabTitle();
}

void CSVGView::OnZoomSize(int nWidth, int nHeight, bool bFinish)
{
    m_document.ResizeSelection(nWidth, nHeight, bFinish);
    RepaintWhenAsked();
}

void CSVGView::OnDrawLine() { SetTool(ToolLine); }
void CSVGView::OnDrawRect() { SetTool(ToolRect); }
void CSVGView::OnDrawCircle() { SetTool(ToolCircle); }
void CSVGView::OnDrawEllipse() { SetTool(ToolEllipse); }
void CSVGView::OnDrawPolyline() { SetTool(ToolPolyline); }
void CSVGView::OnDrawPolygon() { SetTool(ToolPolygon); }
void CSVGView::OnDrawPath() { SetTool(ToolPath); }
void CSVGView::OnDrawText() { SetTool(ToolText); }

void CSVGView::OnDrawContinue()
{
    // Pairs the kind of the selected element with the tool that goes on drawing it. For no single
    // selection, or an element of another kind, the lookup ends at end() and the current tool
    // stays.
    static const std::map<int, int> tools = {{SVGTag::Polyline, ToolPolylineDrawing},
                                             {SVGTag::Polygon, ToolPolygonDrawing},
                                             {SVGTag::Path, ToolPathDrawing}};
    CSVGElement *element = m_document.GetSingleSelected(false);
    const auto tool = element ? tools.find(element->GetTagId()) : tools.end();
    if (tool != tools.end())
        SetTool(tool->second);
}

void CSVGView::SetCanvas(const QColor &colour)
{
    // Picking a colour also switches the background on, so it takes effect after OnCanvasNoBack
    // too.
    m_document.SetCanvasBackground(true);
    m_document.SetCanvasColor(colour);
    update();
}

void CSVGView::OnCanvasNoBack()
{
    m_document.SetCanvasBackground(false);
    update();
}

void CSVGView::OnCanvasDeepBlue() { SetCanvas(QColor(14, 18, 65)); }
void CSVGView::OnCanvasMidBlue() { SetCanvas(QColor(21, 28, 100)); }
void CSVGView::OnCanvasLightBlue() { SetCanvas(QColor(29, 36, 133)); }
void CSVGView::OnCanvasWhite() { SetCanvas(QColor(255, 255, 255)); }
void CSVGView::OnCanvasDeepBlack() { SetCanvas(QColor(16, 32, 52)); }

void CSVGView::OnCanvasMoreColor()
{
    QColorDialog dialog;
    if (dialog.exec() == QDialog::Accepted)
        SetCanvas(dialog.currentColor());
}

bool CSVGView::IsSingleImageSelected() const
{
    // A focused child takes precedence: when there is one, the selection is not considered,
    // however many elements it holds.
    CSVGElement *element = m_document.GetFocusedChild();
    const std::vector<CSVGElement *> selection = m_document.GetSelection();
    if (!element && selection.size() == 1)
        element = selection.front();
    return element && element->GetTagId() == SVGTag::Image;
}

void CSVGView::OnReplaceImage()
{
    // Once this check has passed there is either a focused child or exactly one selected element,
    // so front() below has something to return. The lookup here must keep the same order as
    // IsSingleImageSelected.
    if (!IsSingleImageSelected())
        return;
    CSVGElement *element = m_document.GetFocusedChild();
    if (!element)
        element = m_document.GetSelection().front();
    QFileDialog dialog(this, tr("打开文件..."), QStringLiteral("."), tr("image (*.png *.jpg *.bmp);;All(*.*)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // Read as every picture placed in a drawing is.
    const std::wstring base64 = ReadPictureBase64(dialog.selectedFiles().first());
    if (base64.empty())
        return;
    // Decoded only to learn the pixel size, which replaces the old width and height of the
    // element.
    const QImage picture = CSVGElementImage::ImageFromBase64(base64);
    element->SetAttribute(L"width", Number(picture.width()), true);
    element->SetAttribute(L"height", Number(picture.height()), true);
    element->SetAttribute(L"xlink:href", L"data:image/png;base64," + base64, true);
    // Has to follow the attributes, as the size has just changed. The cast relies on the Image tag
    // checked at the start.
    static_cast<CSVGElementShape *>(element)->BuildPath();
    m_document.ClearSelection();
    m_document.SelectElement(element, Qt::green);
    update();
}

// The actions are children of owner and are deleted with it. ShowContextMenu passes its local
// menu, so they last as long as that menu does.
QList<QAction *> CSVGView::ContextMenuActions(QObject *owner)
{
    QList<QAction *> actions;
    const auto add = [&](const char *icon, const QString &text, void (CSVGView::*slot)()) {
        auto *action = new QAction(text, owner);
        if (icon)
            action->setIcon(QIcon(QString::fromLatin1(icon)));
        connect(action, &QAction::triggered, this, slot);
        actions.append(action);
    };
    const auto separate = [&] {
        auto *separator = new QAction(owner);
        separator->setSeparator(true);
        actions.append(separator);
    };
    add(":/images/editcopy.png", tr("复制"), &CSVGView::OnCopy);
    add(":/images/editpaste.png", tr("粘贴"), &CSVGView::OnPaste);
    add(":/images/delete.png", tr("删除"), &CSVGView::OnDel);
    separate();
    add(":/images/group.png", tr("组合"), &CSVGView::OnGroup);
    add(":/images/ungroup.png", tr("解除组合"), &CSVGView::OnUnGroup);
    // The separator is added together with the entry, so the menu does not end in a loose line
    // when no single image is selected.
    if (IsSingleImageSelected()) {
        separate();
        add(nullptr, tr("替换图片"), &CSVGView::OnReplaceImage);
    }
    return actions;
}

void CSVGView::ShowContextMenu()
{
    // The tool is read before it is reset. A right click during another tool only goes back to the
    // arrow; the menu opens when the arrow was already in use.
    const int tool = m_document.GetTool();
    m_document.SetTool(ToolArrow);
    SetToolCursor(0);
    if (tool != ToolArrow)
        return;
    QMenu menu;
    menu.addActions(ContextMenuActions(&menu));
    // exec returns only after the menu has closed, so the local menu and its actions outlive the
    // handling of the chosen entry.
    menu.exec(QCursor::pos());
}

// The codes are those returned by the document's press, move, release and pan methods. A code not
// listed leaves the cursor unchanged.
void CSVGView::SetToolCursor(int code)
{
    switch (code) {
    case 0: setCursor(Qt::ArrowCursor); break;
    case 1: setCursor(PictureCursor(":/images/drawcursor.png", 10)); break;
    case 2: setCursor(PictureCursor(":/images/zoomin.png", 8)); break;
    case 3: setCursor(PictureCursor(":/images/zoomout.png", 8)); break;
    case 4: setCursor(PictureCursor(":/images/movecursor.png", 12)); break;
    case 5: setCursor(PictureCursor(":/images/hand_open.png", 12)); break;
    case 6: setCursor(PictureCursor(":/images/select.png", 8)); break;
    case 7: setCursor(PictureCursor(":/images/hand_close.png", 12)); break;
    case 8: setCursor(PictureCursor(":/images/drawcopy.png", 12)); break;
    case 9: setCursor(Qt::SizeHorCursor); break;
    case 10: setCursor(Qt::SizeVerCursor); break;
    case 11: setCursor(Qt::SizeBDiagCursor); break;
    case 12: setCursor(Qt::SizeFDiagCursor); break;
    case 13: setCursor(PictureCursor(":/images/rotate.png", 12)); break;
    default: break;
    }
}

void CSVGView::LeftButtonPress(const QPoint &point)
{
    m_lastPress = point;
    // In this mode the click is not passed on as a press; it only says where the clipboard's text
    // goes.
    if (m_document.GetTool() == ToolPastePlacement) {
        m_document.PasteTextAt(QApplication::clipboard()->text().toStdWString(), point);
        RepaintWhenAsked();
    } else {
        const Qt::KeyboardModifiers keys = QApplication::keyboardModifiers();
        SetToolCursor(m_document.MousePress(point, keys & Qt::ControlModifier, keys & Qt::AltModifier));
        // The old timer is ended at each such press, so caret timers do not pile up and none is
        // left running when the press ends the text editing. -1 stands for no timer.
        if (m_caretTimer >= 0) {
            killTimer(m_caretTimer);
            m_caretTimer = -1;
        }
        if (m_document.IsCaretActive()) {
            // A fresh caret shows at once and only starts blinking after a pause.
            NoteActivity();
            m_document.SetCaretVisible(true);
            m_caretTimer = startTimer(CaretTimerMs, Qt::CoarseTimer);
        }
        RepaintWhenAsked();
    }
    UpdateTabTitle();
}

void CSVGView::LeftButtonRelease(const QPoint &point)
{
    // The release is handled while the text tool is still set; the switch to the arrow below must
    // come after it.
    const int code = m_document.MouseRelease(point, QApplication::keyboardModifiers() & Qt::ControlModifier);
    // A text is placed with one click; the next click selects again.
    if (m_document.GetTool() == ToolText)
        m_document.SetTool(ToolArrow);
    m_document.SetShowHandles(true);
    // Unlike update(), repaint() draws at once, so the handles are on screen before the pane and
    // the title are refreshed.
    repaint();
    SetToolCursor(code);
    UpdatePropertyPane();
    UpdateTabTitle();
}

void CSVGView::MouseMove(const QPoint &point)
{
    const Qt::KeyboardModifiers keys = QApplication::keyboardModifiers();
    const int code = m_document.MouseMove(point, keys & Qt::ControlModifier, keys & Qt::AltModifier);
    RepaintWhenAsked();
    SetToolCursor(code);
    // The frame is shown document coordinates, not the widget's.
    if (m_frame)
        m_frame->showCursorPos(m_document.ViewToDoc(point));
}

// Mouse events are acted on here and still passed on, since the cases break out to the base class.
// Only a key typed into a text, or input method text, returns true and stops there.
bool CSVGView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // The position is taken in global coordinates and mapped back, which gives a point
            // relative to this widget.
            const QPoint point = mapFromGlobal(mouse->globalPos());
            if (mouse->button() == Qt::LeftButton)
                LeftButtonPress(point);
            else if (mouse->button() == Qt::MiddleButton)
                SetToolCursor(m_document.PanStart(point));
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton)
                LeftButtonRelease(mapFromGlobal(mouse->globalPos()));
            else if (mouse->button() == Qt::RightButton)
                ShowContextMenu();
            else if (mouse->button() == Qt::MiddleButton)
                SetToolCursor(m_document.PanEnd());
            break;
        }
        case QEvent::MouseMove:
            MouseMove(mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPos()));
            break;
        case QEvent::KeyPress:
            // A key typed into a text is used up: Tab must not also move
            // the focus out of the canvas.
            if (KeyPress(static_cast<QKeyEvent *>(event)))
                return true;
            break;
        case QEvent::InputMethod:
            if (InputMethod(static_cast<QInputMethodEvent *>(event)))
                return true;
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Returns true only when the key's text went to an active caret. Commands such as copy, delete or
// the arrows return false, so the event goes on to the widget's usual handling.
bool CSVGView::KeyPress(QKeyEvent *event)
{
    static const std::map<int, bool (CSVGDocument::*)()> arrows = {
        {Qt::Key_Down, &CSVGDocument::ArrowDown},
        {Qt::Key_Up, &CSVGDocument::ArrowUp},
        {Qt::Key_Left, &CSVGDocument::ArrowLeft},
        {Qt::Key_Right, &CSVGDocument::ArrowRight}};
    const auto arrow = arrows.find(event->key());
    bool typed = false;
    // The order of the tests matters: shortcuts and special keys are claimed before the test for
    // typed text, so they are not entered as characters.
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        // The frame's commands undo and redo; the keys must not type.
    } else if (event->matches(QKeySequence::SelectAll)) {
        m_document.SelectAll();
        RepaintWhenAsked();
    } else if (event->matches(QKeySequence::Copy)) {
        OnCopy();
    } else if (event->matches(QKeySequence::Paste)) {
        OnPaste();
    } else if (event->key() == Qt::Key_F5) {
        ReloadFile();
    } else if (event->key() == Qt::Key_Backspace) {
        // Nothing is redrawn when the document reports that Backspace did nothing.
        if (m_document.TextBackspace()) {
            NoteActivity();
            RepaintWhenAsked();
            UpdatePropertyPane();
        }
    } else if (event->key() == Qt::Key_Delete) {
        OnDel();
    } else if (arrow != arrows.end()) {
        if ((m_document.*arrow->second)())
            NoteActivity();
        RepaintWhenAsked();
    } else if (event->key() == Qt::Key_Escape) {
        SetTool(ToolArrow);
    } else if (IsTypedText(event->text())) {
        // The caret is asked before the text goes in, so the answer describes the state the key
        // was pressed in.
        typed = m_document.IsCaretActive();
        TypeText(event->text());
    }
    UpdateTabTitle();
    return typed;
}

bool CSVGView::IsTypedText(const QString &text)
{
    // Enter and Tab type their characters; a Ctrl chord's control character
    // would make the saved file unreadable.
    const auto typed = [](QChar c) {
        // Enter arrives as \r and passes, while a control character such as \x02 from Ctrl+B is
        // refused. One refused character rejects the whole text.
        return c == QLatin1Char('\r') || c == QLatin1Char('\t') || c.category() != QChar::Other_Control;
    };
    // The empty test is needed because all_of is true for an empty range, and keys such as Shift
    // carry no text.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), typed);
}

// Shared by keys and input methods, so both hold the caret steady and repaint in the same way.
void CSVGView::TypeText(const QString &text)
{
    m_document.TextInput(text.toStdWString());
    NoteActivity();
    RepaintWhenAsked();
}

bool CSVGView::InputMethod(QInputMethodEvent *event)
{
    // An input method may commit one part and go on composing the next in
    // the same event: the committed part is typed, the composition stays
    // with the input method.
    const QString committed = event->commitString();
    if (!committed.isEmpty())
        TypeText(committed);
    // A composition without a commit also counts as handled, though it puts nothing into the
    // drawing. An event with neither goes on to the base class.
    return !committed.isEmpty() || !event->preeditString().isEmpty();
}

void CSVGView::wheelEvent(QWheelEvent *event)
{
    // One notch of a common wheel gives an angle of 120, positive when turned away from the user.
    // The pointer's position goes along with it in widget coordinates.
    m_document.WheelZoom(mapFromGlobal(event->globalPosition().toPoint()), event->angleDelta().y());
    update();
}

// Ends the timer behind timerId, if there is one, and stores the new id in its place, so repeated
// calls leave a single timer running. A negative id means none.
void CSVGView::RestartTimer(int &timerId, int interval)
{
    if (timerId >= 0)
        killTimer(timerId);
    timerId = startTimer(interval, Qt::CoarseTimer);
}

void CSVGView::timerEvent(QTimerEvent *)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The caret and drop timers both end up here, and this test keeps the extra ticks from
    // speeding up the blinking. With ticks every 200 ms after a key, those at 200 and 400 return
    // and the one at 600 flips the caret.
    if (now - m_lastActivity <= CaretBlinkMs)
        return;
    // Stamping the time here spaces the flips as well, since the next one is measured from this
    // one.
    m_lastActivity = now;
    if (m_document.IsCaretActive()) {
        m_document.SetCaretVisible(!m_document.IsCaretVisible());
        update();
    }
}

void CSVGView::dragEnterEvent(QDragEnterEvent *event)
{
    // Every drag is accepted on entering; what it holds is sorted out in dropEvent.
    event->acceptProposedAction();
}

void CSVGView::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    // Dropped files are opened through the frame and end the handling. Only a drop without URLs is
    // placed into the current drawing.
    if (data->hasUrls()) {
        for (const QUrl &url : data->urls()) {
            const QString path = url.toLocalFile();
            // The match ignores case: /d/a.SVG gives 4. A URL that is not a local file gives an
            // empty path, hence -1, and is skipped.
            if (path.indexOf(QStringLiteral(".svg"), 0, Qt::CaseInsensitive) > 0)
                m_frame->openFile(path);
        }
        return;
    }
    const QPoint point = event->pos();
    // Text and pictures travel under names of their own, and a drop may carry both. What is
    // missing comes back as empty bytes and is skipped.
    DropSvgText(data->data(QStringLiteral("text")), point);
    DropPictures(data, point);
    UpdateTabTitle();
    RepaintWhenAsked();
    RestartTimer(m_dropTimer, 100);
}

void CSVGView::DropSvgText(const QByteArray &text, const QPoint &point)
{
    if (text.isEmpty())
        return;
    // The text is first loaded into a document of its own, so text that does not load leaves the
    // drawing untouched.
    CSVGDocument staging;
    if (!staging.LoadFromBuff(QString::fromUtf8(text).toStdWString()))
        return;
    // Must come before the text is written out again, so that the pasted text already contains the
    // group.
    staging.WrapRootInGroup();
    m_document.PasteTextAt(staging.SaveToBuffWithHeader(), point);
}

void CSVGView::DropPictures(const QMimeData *data, const QPoint &point)
{
    static const char *const formats[] = {"jpg", "bmp", "png", "jpeg", "gif", "tiff", "jfif",
                                          "tif", "pcx", "tga", "exif", "fpx", "avif"};
    const QPoint centre = m_document.ViewToDoc(point);
    for (const char *format : formats) {
        // Each format has its own name in the drop, such as textpng for png, and its data is
        // already base64 text.
        const QByteArray base64 = data->data(QStringLiteral("text") + QLatin1String(format));
        if (base64.isEmpty())
            continue;
        const std::wstring text = QString::fromLatin1(base64).toStdWString();
        const QImage picture = CSVGElementImage::ImageFromBase64(text);
        const int width = picture.width();
        const int height = picture.height();
        // Moves the corner back by half the size, so the picture is centred on the drop point: 200
        // wide at x 150 starts at x 50.
        m_document.PasteText(PictureElementText(centre.x() - width / 2, centre.y() - height / 2, width, height,
                                                L"data:image/" + QString::fromLatin1(format).toStdWString() +
                                                    L"; base64, " + text));
    }
}
