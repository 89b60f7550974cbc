#pragma once

#include <QWidget>

class Form1;

// The rate conversion window. (Skeleton.)
class Conversao : public QWidget {
    Q_OBJECT
public:
    explicit Conversao(Form1& main);
};
