#include "mainwindow/ORBaseViewCter.h"

ORBaseViewCter::ORBaseViewCter(QWidget *parent) : QWidget(parent) {}

void ORBaseViewCter::initNib(const QString &, ORBasedViewCterDelegate *) {}

void ORBaseViewCter::or_Status(qint64) {}
