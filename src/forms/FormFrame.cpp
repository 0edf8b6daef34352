/*
 * Gives a dialog the shared look of the captioned windows and returns its column and caption, so
 * that the calling window can add its own rows below. Both belong to the dialog, so the caller
 * must not delete them.
 */
#include "forms/FormFrame.h"

#include "controls/RxGradientCaption.h"
#include "forms/ClassicFont.h"

#include <QDialog>
#include <QVBoxLayout>

FormFrame SetUpFormFrame(QDialog *dialog, const QString &name, const QString &title, QPoint pos,
                         QSize size)
{
    dialog->setObjectName(name);
    dialog->setWindowTitle(title);
    dialog->setModal(true);
    dialog->setFont(ClassicSansPointFont(8));
    dialog->move(pos);
    // The default QSize() is -1 by -1 and counts as not valid, so such a dialog is not resized
    // here.
    if (size.isValid()) {
        dialog->resize(size);
    }

    FormFrame frame;
    frame.Layout = TightLayout<QVBoxLayout>(dialog);

    frame.Caption = new TRxGradientCaption(dialog);
    frame.Caption->setObjectName(QStringLiteral("RxGradientCaption1"));
    frame.Layout->addWidget(frame.Caption);
    return frame;
}
