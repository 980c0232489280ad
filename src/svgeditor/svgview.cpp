/*
 * Connects one document with its file, the frame's property pane and the screen. Imports end with
 * the new drawing gathered into one group, followed by a repaint and a refresh of pane and tab
 * title. Edits in the pane come back through OntextChanged into the document. Saving goes through
 * Save, which leaves the reason for a failure in m_saveError for the caller to show, whereas
 * failed imports are told at once.
 */
#include "svgview.h"

#include "aidocument.h"
#include "drawingfile.h"
#include "dxfdocument.h"
#include "fenlowlog.h"
#include "mainframe.h"
#include "panepropertytableview.h"
#include "propertyrows.h"
#include "svgroot.h"
#include "wholefilewriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>

CSVGView::CSVGView(CMainFrame *frame)
    : QWidget(nullptr), m_frame(frame)
{
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    // Moves are wanted even while no button is held.
    setMouseTracking(true);
    setFocus();
    setAttribute(Qt::WA_InputMethodEnabled);
    // The view filters its own events, so eventFilter sees them before the ordinary handlers do.
    installEventFilter(this);
}

void CSVGView::ConnectPropertyPane()
{
    if (!m_frame)
        return;
    // Qt keeps duplicate connections, so connecting twice would apply each edit twice.
    DisconnectPropertyPane();
    connect(m_frame->propertyPane(), &CPanePropertyTableView::textChanged, this, &CSVGView::OntextChanged);
}

void CSVGView::DisconnectPropertyPane()
{
    if (m_frame)
        disconnect(m_frame->propertyPane(), &CPanePropertyTableView::textChanged, this, &CSVGView::OntextChanged);
}

void CSVGView::UpdatePropertyPane()
{
    CPanePropertyTableView *pane = m_frame ? m_frame->propertyPane() : nullptr;
    if (!pane)
        return;
    // Filling the pane must not pass for a user's edit, which OntextChanged would write back into
    // the document. Notification has to be switched on again before leaving.
    pane->SetNotify(false);
    const std::vector<CSVGElement *> selection = m_document.GetSelection();
    QVector<PropertyRows::Row> rows;
    if (selection.empty()) {
        pane->ClearItems();
        pane->SetTitle(tr("画布大小"));
        rows = PropertyRows::canvasRows(m_document.GetRoot());
    } else if (selection.size() == 1) {
        // A focused child takes precedence over the selected element itself.
        CSVGElement *element = m_document.GetFocusedChild() ? m_document.GetFocusedChild() : selection.front();
        pane->ClearItems();
        pane->SetTitle(tr("图形属性") + QLatin1Char('(') + QString::fromStdWString(element->GetTagName())
                       + QLatin1Char(')'));
        rows = PropertyRows::elementRows(element);
    }
    for (const PropertyRows::Row &row : qAsConst(rows))
        pane->SetItem(row.name, row.value);
    pane->SetNotify(true);
}

void CSVGView::OpenSvg(const std::wstring &path)
{
    const QString file = QString::fromStdWString(path);
    // Set before the import so that it already holds while the file is read; /art/a.svg gives
    // /art/ with the closing slash.
    m_document.SetBaseDir((QFileInfo(file).absolutePath() + QLatin1Char('/')).toStdWString());
    if (!m_document.ImportFromFile(file)) {
        TellNotOpened(m_document.GetLastError());
        return;
    }
    m_document.UngroupSelection();
    m_document.GroupSelection();
    repaint();
    UpdatePropertyPane();
    UpdateTabTitle();
}

void CSVGView::ImportAi(const std::wstring &path)
{
    AIDocument converter;
    QString error;
    const std::wstring text = converter.ConvertToSvg(path, &error);
    ImportConvertedText(text, error);
}

void CSVGView::ImportDxf(const std::wstring &path)
{
    DXFDocument converter;
    QString error;
    const std::wstring text = converter.ConvertToSvg(path, &error);
    ImportConvertedText(text, error);
}

void CSVGView::ImportConvertedText(const std::wstring &svgText, const QString &error)
{
    // An empty text is how the converters report failure, with the reason in error.
    if (svgText.empty()) {
        TellNotOpened(error);
        return;
    }
    if (!m_document.ImportFromBuff(svgText)) {
        TellNotOpened(m_document.GetLastError());
        return;
    }
    // Gathered first and mirrored once about the whole drawing's centre:
    // mirroring each layer's group about its own centre would swap the
    // layers' places.
    m_document.GroupSelection();
    m_document.MirrorVertical();
    m_document.UngroupSelection();
    m_document.GroupSelection();
    repaint();
    UpdatePropertyPane();
    UpdateTabTitle();
}

void CSVGView::TellNotOpened(const QString &reason)
{
    qCWarning(lcFenlow) << reason;
    QMessageBox::warning(this, tr("警告"), reason);
}

void CSVGView::OnDrawImage(const QString &strFilePath)
{
    InsertImageFile(strFilePath.toStdWString());
}

void CSVGView::InsertImageFile(const std::wstring &path)
{
    const std::wstring base64 = ReadPictureBase64(QString::fromStdWString(path));
    if (base64.empty())
        return;
    m_document.InsertImage(base64);
    RepaintWhenAsked();
    UpdateTabTitle();
}

std::wstring CSVGView::ReadPictureBase64(const QString &path)
{
    QFile file;
    QString error;
    if (!DrawingFile::open(file, path, DrawingFile::MaximumPictureBytes, &error)) {
        TellNotOpened(error);
        return std::wstring();
    }
    // The read is capped as well, so a file that grows after the check at opening stays within the
    // limit. Base64 is plain ASCII, four characters for three bytes, and survives the Latin-1 step
    // unchanged.
    return QString::fromLatin1(file.read(DrawingFile::MaximumPictureBytes).toBase64()).toStdWString();
}

bool CSVGView::Save(QString &fileName)
{
    if (m_filePath.isEmpty())
        return SaveAs(fileName);
    m_saveError.clear();
    QByteArray bytes;
    if (!m_document.WriteFileText(m_filePath, bytes)) {
        m_saveError = m_document.GetLastError();
        qCWarning(lcFenlow) << m_saveError;
        return false;
    }
    if (!saveTextFile(m_filePath, bytes))
        return false;
    // Only a completed write clears the mark; after a failure the document still counts as
    // modified.
    m_document.SetModified(false);
    return true;
}

bool CSVGView::SaveAs(QString &fileName)
{
    m_saveError.clear();
    const QString start = m_filePath.isEmpty() ? QDir::homePath() + tr("/newfile.svg") : m_filePath;
    const QString chosen =
        QFileDialog::getSaveFileName(this, tr("另存为"), start, QStringLiteral("svg(*.svg)"));
    if (chosen.isEmpty())
        return false;
    // The document keeps its file until the new one is written.
    const QString previous = m_filePath;
    m_filePath = chosen;
    if (!Save(fileName)) {
        // The next Save goes to the former file again, or asks for one if there was none.
        // m_saveError keeps the reason.
        m_filePath = previous;
        return false;
    }
    fileName = QFileInfo(chosen).fileName();
    return true;
}

bool CSVGView::saveTextFile(const QString &path, const QByteArray &bytes)
{
    QString reason;
    if (WholeFileWriter::write(path, bytes, &reason))
        return true;
    qCWarning(lcFenlow) << "cannot write" << path << reason;
    // The text is looked up in CSVGDocument's translation context, not this class's. Passing both
    // values to one arg call keeps a path containing %2 from swallowing the reason.
    m_saveError = QCoreApplication::translate("CSVGDocument", "Cannot write %1: %2").arg(path, reason);
    return false;
}

void CSVGView::OntextChanged(const QString &strName, const QString &strValue)
{
    m_document.SetProperty({strName.toStdWString()}, {strValue.toStdWString()}, false);
    RepaintWhenAsked();
    UpdateTabTitle();
}

void CSVGView::OnRotate(int nValue, bool bFinish)
{
    m_document.RotateSelection(nValue, bFinish);
    // Regrouping follows every step of a rotation, not just the finishing one.
    m_document.UngroupSelection();
    m_document.GroupSelection();
    RepaintWhenAsked();
}

void CSVGView::RepaintWhenAsked()
{
    if (m_document.NeedRepaint())
        repaint();
}

void CSVGView::UpdateTabTitle()
{
    if (m_frame)
        m_frame->updateCurrentTabTitle();
}

void CSVGView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Geometry is brought up to date first, so that painting works from the present state of the
    // elements.
    m_document.UpdateGeometry();
    m_document.Paint(&painter);
    QWidget::paintEvent(event);
}

void CSVGView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The document must know the new size before the repaint, which draws immediately.
    m_document.SetViewSize(float(width()), float(height()));
    repaint();
}
