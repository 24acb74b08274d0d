// A label draws its caption exactly as a plain QLabel does under the style,
// whatever the caption, the font, the colours and the device pixel ratio;
// also after the caption and the font change.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <functional>
#include <memory>
#include <string>

#include "toolkit/toolkit_fixture.h"

namespace quorvel::testing {
namespace {

// The widget as it paints itself at a device pixel ratio, over magenta.
QImage Drawn(QWidget& widget, qreal ratio) {
  QImage image((QSizeF(widget.size()) * ratio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::magenta);
  widget.render(&image);
  return image;
}

using LabelDrawingTest = ToolkitTest;

TEST_F(LabelDrawingTest, CaptionsAreDrawnAsQLabelDrawsThem) {
  Form form("LabelDrawingForm");
  form.SetClientSize(400, 200);
  auto* label = new Label(&form, "Label1");
  label->SetBounds(10, 10, 0, 0);
  auto* buddy = new ComboBox(&form, "ComboBox1");
  buddy->SetBounds(10, 100, 80, 21);
  form.Show();
  ASSERT_STREQ(label->widget()->style()->metaObject()->className(), "QFusionStyle");
  const struct {
    const char* what;
    std::function<void(Label&)> change;
  } cases[] = {
      {"a caption", [](Label& l) { l.SetCaption("Best Alternative Is A3"); }},
      {"digits and a point", [](Label& l) { l.SetCaption("0.4375"); }},
      {"letters beyond ASCII", [](Label& l) { l.SetCaption("Électre: Σ w = 1 (≠ 0)"); }},
      {"a new caption on one drawn before", [](Label& l) { l.SetCaption("Ranking"); }},
      {"a bold font", [](Label& l) { l.SetFontBold(true); }},
      {"a larger font", [](Label& l) { l.SetFontSize(14); }},
      {"a colour of its own", [](Label& l) { l.SetFontColor(Qt::blue); }},
      {"disabled", [](Label& l) { l.SetEnabled(false); }},
      {"a dark palette",
       [](Label& l) {
         l.SetEnabled(true);
         QPalette dark = l.widget()->palette();
         dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
         l.widget()->setPalette(dark);
       }},
      {"a mnemonic for a control",
       [&buddy](Label& l) {
         l.SetCaption("&Weights");
         l.SetFocusControl(buddy);
       }},
      {"a caption in a right-to-left script", [](Label& l) { l.SetCaption("שקלול"); }},
      {"two lines", [](Label& l) { l.SetCaption("first\nsecond"); }},
      {"wider than the label",
       [](Label& l) {
         l.SetAutoSize(false);
         l.SetBounds(10, 10, 40, 8);
         l.SetCaption("Best Alternative Is A3");
       }},
      {"wrapped", [](Label& l) { l.SetWrapWidth(60); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.change(*label);
    QWidget& own = *label->widget();
    const auto& shown = static_cast<const QLabel&>(own);
    // The same label as Qt alone draws it.
    QLabel plain(shown.text(), own.parentWidget());
    plain.setTextFormat(shown.textFormat());
    plain.setAlignment(shown.alignment());
    plain.setWordWrap(shown.wordWrap());
    plain.setMargin(shown.margin());
    plain.setIndent(shown.indent());
    plain.setBuddy(shown.buddy());
    plain.setFont(own.font());
    plain.setPalette(own.palette());
    plain.setEnabled(own.isEnabled());
    plain.setGeometry(own.geometry());
    plain.lower();
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
      SCOPED_TRACE(ratio);
      const QImage drawn = Drawn(own, ratio);
      const QImage by_qt = Drawn(plain, ratio);
      // The caption shows at all, so that equal pictures say something.
      QImage blank(drawn.size(), drawn.format());
      blank.setDevicePixelRatio(ratio);
      blank.fill(Qt::magenta);
      ASSERT_NE(by_qt, blank);
      EXPECT_TRUE(drawn == by_qt);
    }
  }
}

}  // namespace
}  // namespace quorvel::testing
