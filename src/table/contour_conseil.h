#pragma once
// The hint's outlines over the table: a band inside the visible part of each
// card the hint names, in a colour of its own (the keyboard's ring is gold).
// The card to play has a solid band; the cards of the steps before it (the
// trump seven and the turned-up card of the exchange, the cards to
// announce) a dashed one.

#include <QRegion>
#include <QWidget>
#include <vector>

namespace tarvine {

class ContourConseil : public QWidget {
  Q_OBJECT
 public:
  explicit ContourConseil(QWidget* parent);

  struct Trace {
    QRegion visible;  // the card's part not under another card, in the parent's pixels
    bool plein = true;
  };
  void mettraces(std::vector<Trace> traces);
  const std::vector<Trace>& traces() const { return traces_; }

  static const QColor couleur;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::vector<Trace> traces_;
};

}  // namespace tarvine
