#pragma once

#include "svgdocument.h"

#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class CMainFrame;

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

    // Each adds the file's drawing to the document as one selected group.
    void OpenSvg(const std::wstring &path);
    void ImportAi(const std::wstring &path);
    void ImportDxf(const std::wstring &path);
    void InsertImageFile(const std::wstring &path);

    // Writes the document to its file, or asks for one first; fileName gets
    // the name of the file chosen by SaveAs.
    bool Save(QString &fileName);
    bool SaveAs(QString &fileName);
    // Replaces the file with the text whole, or leaves it as it was.
    static bool saveTextFile(const QString &path, const std::wstring &text);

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

public slots:
    void OntextChanged(const QString &strName, const QString &strValue);
    void OnRotate(int nValue, bool bFinish);
    void OnDrawImage(const QString &strFilePath);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Forward(void (CSVGDocument::*operation)());
    bool SavePicture(const QString &caption, const QString &startName, const QString &filter,
                     const std::wstring &format, const char *fileFormat, int quality);
    void RepaintWhenAsked();
    void UpdateTabTitle();
    // The drawing converted from another format, mirrored into the document's
    // y-down space as a whole and gathered into one group.
    void ImportConvertedText(const std::wstring &svgText, const QString &error);

    CMainFrame *m_frame;
    QString m_filePath;
    CSVGDocument m_document;
};
