#pragma once

#include "winmail/DDDatDropView.h"

// A drop target of the winmail pane: the image inside the drop area. It takes drops as
// DDDatDropView does and hands the path to the pane's getFilePathImage().
class DDDatDropImageView : public DDDatDropView
{
    Q_OBJECT
public:
    explicit DDDatDropImageView(QWidget *parent = nullptr) : DDDatDropView(parent) {}

protected:
    void deliver(const QString &path) override;
};
