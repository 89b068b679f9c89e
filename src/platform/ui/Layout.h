#pragma once
// One table per window (or sheet) with the place of each control in twips, by the
// control's name and, for control arrays, its index. The window places its controls
// from it; printouts read the same table for the positions they reproduce.
//
//   const Layout kHoja = {
//       {"PicReloj", Layout::kNoIndex, 12000, 60, 2280, 510},
//       {"LblDatos", 57, 2280, 240, 1215, 195},
//   };
//   kHoja.place(PicReloj, "PicReloj");
//   kHoja.place(LblDatos[57], "LblDatos", 57);
//   double top = kHoja.at("LblDatos", 85).top;
#include <QRect>
#include <initializer_list>
#include <vector>

class QWidget;

struct Place {
    const char *name;
    int index; // Layout::kNoIndex for a control that is not in an array
    int left, top, width, height;
};

class Layout {
public:
    static constexpr int kNoIndex = -1;

    Layout(std::initializer_list<Place> places) : places_(places) { }

    // The place of a control; nothing when the table has none.
    const Place *find(const char *name, int index = kNoIndex) const;
    // The place of a control that the table must hold (a missing one is a
    // programming error: it ends the program with a message naming it).
    const Place &at(const char *name, int index = kNoIndex) const;
    // Sets the control's geometry from its place.
    void place(QWidget *control, const char *name, int index = kNoIndex) const;
    // The place in pixels.
    QRect rect(const char *name, int index = kNoIndex) const;

    const std::vector<Place> &places() const { return places_; }

private:
    std::vector<Place> places_;
};
