/*
 * Carries out the canvas commands of the frame: each handler changes m_document and then refreshes
 * what depends on it. Commands without arguments hand a pointer to a CSVGDocument method to
 * Forward or TransformAndRegroup, so the refresh steps are kept in two places instead of one per
 * command. Reloading and picture export are longer, because they ask the user and can fail.
 */
#include "svgview.h"

#include "mainframe.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>

// The operation must run before the two refresh calls, since both are there to show the state it
// leaves behind.
void CSVGView::Forward(void (CSVGDocument::*operation)())
{
    (m_document.*operation)();
    RepaintWhenAsked();
    UpdateTabTitle();
}

void CSVGView::TransformAndRegroup(void (CSVGDocument::*operation)())
{
    // What was mirrored or turned stays one flat group on top while it is
    // selected, as after every other gesture of the canvas.
    (m_document.*operation)();
    // The order matters: the selection is dissolved first and then grouped, which is what keeps
    // the group flat when it is turned or mirrored again.
    m_document.UngroupSelection();
    m_document.GroupSelection();
    RepaintWhenAsked();
    UpdateTabTitle();
}

void CSVGView::AlignLeft() { Forward(&CSVGDocument::AlignLeft); }
void CSVGView::AlignTop() { Forward(&CSVGDocument::AlignTop); }
void CSVGView::AlignRight() { Forward(&CSVGDocument::AlignRight); }
void CSVGView::AlignBottom() { Forward(&CSVGDocument::AlignBottom); }
void CSVGView::AlignHorLine() { Forward(&CSVGDocument::AlignHorLine); }
void CSVGView::AlignVerLine() { Forward(&CSVGDocument::AlignVerLine); }
void CSVGView::AlignHorSpace() { Forward(&CSVGDocument::AlignHorSpace); }
void CSVGView::AlignVerSpace() { Forward(&CSVGDocument::AlignVerSpace); }
void CSVGView::AlignSameWidth() { Forward(&CSVGDocument::AlignSameWidth); }
void CSVGView::AlignSameHeight() { Forward(&CSVGDocument::AlignSameHeight); }
void CSVGView::AlignSameSize() { Forward(&CSVGDocument::AlignSameSize); }
void CSVGView::MirrorRight() { TransformAndRegroup(&CSVGDocument::MirrorHorizontal); }
void CSVGView::MirrorBottom() { TransformAndRegroup(&CSVGDocument::MirrorVertical); }
void CSVGView::TurnRight() { TransformAndRegroup(&CSVGDocument::TurnRight); }
void CSVGView::TurnLeft() { TransformAndRegroup(&CSVGDocument::TurnLeft); }
void CSVGView::LayerTop() { Forward(&CSVGDocument::LayerTop); }
void CSVGView::LayerBottom() { Forward(&CSVGDocument::LayerBottom); }
void CSVGView::LayerUp() { Forward(&CSVGDocument::LayerUp); }
void CSVGView::LayerDown() { Forward(&CSVGDocument::LayerDown); }
void CSVGView::Group() { Forward(&CSVGDocument::GroupSelection); }
void CSVGView::UnGroup() { Forward(&CSVGDocument::UngroupSelection); }
void CSVGView::OnGroup() { Group(); }
void CSVGView::OnUnGroup() { UnGroup(); }
void CSVGView::OnUndo() { Forward(&CSVGDocument::Undo); }
void CSVGView::OnRedo() { Forward(&CSVGDocument::Redo); }
void CSVGView::Lock() { Forward(&CSVGDocument::LockSelection); }
void CSVGView::UnlockAll() { Forward(&CSVGDocument::UnlockAll); }
void CSVGView::ZoomRestore() { Forward(&CSVGDocument::ZoomRestore); }

void CSVGView::ToggleRuler()
{
    m_document.SetRulerShown(!m_document.IsRulerShown());
    update();
}

void CSVGView::ToggleGrid()
{
    m_document.SetGridShown(!m_document.IsGridShown());
    update();
}

void CSVGView::SetTool(int tool)
{
    m_document.SetTool(tool);
}

// Does what Forward does for a call with arguments, and also refreshes the property pane, whose
// values may have just changed.
void CSVGView::SetProperty(const std::vector<std::wstring> &names, const std::vector<std::wstring> &values,
                           bool drawStyle)
{
    m_document.SetProperty(names, values, drawStyle);
    RepaintWhenAsked();
    UpdatePropertyPane();
    UpdateTabTitle();
}

void CSVGView::SetFillUrl(const std::wstring &text)
{
    m_document.SetFillUrl(text);
    RepaintWhenAsked();
    UpdatePropertyPane();
    UpdateTabTitle();
}

void CSVGView::ReloadFile()
{
    // Loading replaces the drawing, so unsaved changes are asked about first. A false answer from
    // the frame leaves the document as it is.
    if (m_document.IsModified() && !m_frame->askSaveView(this))
        return;
    if (m_filePath.isEmpty())
        return;
    // On failure the base directory, the pane and the titles are not touched.
    if (!m_document.LoadFromFile(m_filePath)) {
        QMessageBox::warning(this, tr("警告"), tr("无法重新加载文件: %1").arg(m_filePath));
        return;
    }
    // The base directory is the file's folder with a closing slash: /d/pics/a.svg gives /d/pics/.
    m_document.SetBaseDir((QFileInfo(m_filePath).absolutePath() + QLatin1Char('/')).toStdWString());
    RepaintWhenAsked();
    update();
    UpdatePropertyPane();
    UpdateTabTitle();
    m_frame->updateTabTitle(this);
}

// Returns true only once the picture has been written. A cancelled dialog returns false without a
// message; the other failures tell the user first. format goes to the renderer, fileFormat and
// quality to QImage::save.
bool CSVGView::SavePicture(const QString &caption, const QString &startName, const QString &filter,
                           const std::wstring &format, const char *fileFormat, int quality)
{
    const QString path = QFileDialog::getSaveFileName(this, caption, startName, filter);
    if (path.isEmpty())
        return false;
    // The picture is rendered from the document's serialised text, not grabbed from the widget.
    const QImage image = CSVGDocument::RenderToImage(m_document.SaveToBuffWithHeader(), format);
    // A drawing too large to picture, or a file that cannot be written, is told.
    if (image.isNull()) {
        QMessageBox::warning(this, tr("警告"), tr("图形太大，无法导出图片"));
        return false;
    }
    // The null check has to come before this, or a failed rendering would be reported as a file
    // that cannot be written.
    if (!image.save(path, fileFormat, quality)) {
        QMessageBox::warning(this, tr("警告"), tr("无法写入文件: %1").arg(path));
        return false;
    }
    return true;
}

bool CSVGView::SaveAsJpg()
{
    // The fixed "JPG" makes the file a JPEG whatever suffix the user types; 100 is the top of Qt's
    // quality scale.
    return SavePicture(tr("save as"), tr("new file"), QStringLiteral("jpg(*.jpg)"), L"jpg", "JPG", 100);
}

bool CSVGView::SaveAsPng()
{
    // With a null format Qt chooses the encoder by the suffix of the path, so a name ending in
    // .bmp is written as BMP; -1 asks for the default quality.
    return SavePicture(tr("另存为"), tr("新文件"), QStringLiteral("png(*.png)"), L"png", nullptr, -1);
}
