// Tables: an Fl_Table that draws only the cells in view, from the table's
// store (common/tables.h), with row numbers and a header row. A double click
// or Enter on a cell of an editable column opens an input over the cell;
// Enter or leaving it keeps the text and runs the action, Escape drops it.
// Ctrl+Home and Ctrl+End go to the first and the last row.
#include "internal.h"
#include "show_changes.h"
#include "tables.h"

#include <FL/Fl.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Table.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <string>

namespace apptk::fltk {
namespace {

class Grid;

// The input over the cell being edited; Escape ends the edit unkept.
class CellInput : public Fl_Input {
public:
  CellInput(Grid *grid) : Fl_Input(0, 0, 1, 1), grid_(grid) {}
  int handle(int event) override;

private:
  Grid *grid_;
};

class Grid : public Fl_Table {
public:
  Grid(Control *c, int rows, int columns) : Fl_Table(0, 0, 1, 1), c_(c) {
    const AppFont *f = c->font;
    editor_ = new CellInput(this);
    editor_->hide();
    editor_->textsize(f->size);
    editor_->when(FL_WHEN_ENTER_KEY_ALWAYS | FL_WHEN_RELEASE_ALWAYS);
    editor_->callback(editor_done, this);
    end();
    this->rows(rows);
    cols(columns);
    row_header(1);
    col_header(1);
    row_height_all(f->height + 6);
    col_header_height(f->height + 8);
    // Room for the largest row number.
    const std::string widest(std::to_string(rows).size() + 1, '0');
    row_header_width(app_font_width(c->font, widest.c_str(), static_cast<int>(widest.size())) + 12);
    col_width_all(std::max(80, app_font_width(c->font, "-0.12345678E+00", 15) + 10));
    col_resize(1);
    color(FL_BACKGROUND2_COLOR);
    selection_color(fl_rgb_color(200, 215, 240));
    when(FL_WHEN_NEVER); // the action runs after an edit, from end_edit
  }

  void end_edit(bool keep) {
    if (editing_row_ < 0)
      return;
    const int row = editing_row_, column = editing_column_;
    editing_row_ = editing_column_ = -1; // before hide(), whose unfocus calls back
    const std::string text = editor_->value();
    editor_->hide();
    take_focus();
    redraw();
    if (keep)
      table_cell_edited(c_, row + 1, column + 1, text.c_str());
  }

  // Redraws, and ends an edit in a column that no longer takes one.
  void changed() {
    TableStore *s = table_store(c_);
    if (editing_row_ >= 0 && s && !s->editable(editing_column_ + 1))
      end_edit(false);
    redraw();
  }

protected:
  void draw_cell(TableContext context, int R, int C, int X, int Y, int W, int H) override {
    const TableStore *s = table_store(c_);
    if (!s)
      return;
    const AppFont *f = c_->font;
    switch (context) {
    case CONTEXT_STARTPAGE:
      fl_font(f->face, f->size);
      return;
    case CONTEXT_COL_HEADER:
    case CONTEXT_ROW_HEADER: {
      fl_push_clip(X, Y, W, H);
      fl_draw_box(FL_THIN_UP_BOX, X, Y, W, H, row_header_color());
      fl_color(FL_FOREGROUND_COLOR);
      const std::string text =
          context == CONTEXT_ROW_HEADER ? std::to_string(R + 1) : s->header(C + 1);
      fl_draw(text.c_str(), X + 3, Y, W - 6, H, FL_ALIGN_CENTER);
      fl_pop_clip();
      return;
    }
    case CONTEXT_CELL: {
      fl_push_clip(X, Y, W, H);
      const bool current = R == current_row && C == current_col;
      fl_color(current              ? selection_color()
               : s->editable(C + 1) ? FL_BACKGROUND2_COLOR
                                    : fl_rgb_color(236, 236, 236));
      fl_rectf(X, Y, W, H);
      fl_color(active_r() ? FL_FOREGROUND_COLOR : fl_inactive(FL_FOREGROUND_COLOR));
      fl_draw(s->cell(R + 1, C + 1).c_str(), X + 4, Y, W - 8, H, FL_ALIGN_LEFT | FL_ALIGN_CLIP);
      fl_color(FL_LIGHT2);
      fl_rect(X, Y, W + 1, H + 1);
      fl_pop_clip();
      return;
    }
    case CONTEXT_RC_RESIZE:
      place_editor();
      return;
    default:
      return;
    }
  }

  int handle(int event) override {
    switch (event) {
    case FL_PUSH: {
      if (editing_row_ >= 0 && !Fl::event_inside(editor_))
        end_edit(true);
      int R = -1, C = -1;
      ResizeFlag flag;
      const TableContext where = cursor2rowcol(R, C, flag);
      const int taken = Fl_Table::handle(event);
      if (where == CONTEXT_CELL) {
        choose(R, C);
        if (Fl::event_clicks() > 0)
          start_edit(R, C);
        return 1;
      }
      return taken;
    }
    case FL_KEYBOARD: {
      const int key = Fl::event_key();
      if (editing_row_ < 0 && (key == FL_Enter || key == FL_KP_Enter) && current_row >= 0 &&
          current_col >= 0) {
        start_edit(current_row, current_col);
        return 1;
      }
      if ((key == FL_Home || key == FL_End) && (Fl::event_state() & FL_CTRL)) {
        const int R = key == FL_Home ? 0 : rows() - 1, C = std::max(current_col, 0);
        set_selection(R, C, R, C);
        current_row = R, current_col = C;
        row_position(R);
        choose(R, C);
        return 1;
      }
      const int taken = Fl_Table::handle(event);
      if (current_row >= 0 && current_col >= 0)
        choose(current_row, current_col);
      return taken;
    }
    default:
      return Fl_Table::handle(event);
    }
  }

private:
  static void editor_done(Fl_Widget *, void *grid) { static_cast<Grid *>(grid)->end_edit(true); }

  // The cell the user selected becomes the cursor.
  void choose(int R, int C) {
    if (TableStore *s = table_store(c_))
      s->set_cursor(R + 1, C + 1);
    redraw();
  }

  void start_edit(int R, int C) {
    const TableStore *s = table_store(c_);
    if (!s || !s->editable(C + 1) || !active_r())
      return;
    editing_row_ = R, editing_column_ = C;
    choose(R, C);
    editor_->value(s->cell(R + 1, C + 1).c_str());
    place_editor();
    editor_->show();
    editor_->take_focus();
    editor_->position(editor_->size(), 0); // all of it selected: typing replaces it
  }

  void place_editor() {
    if (editing_row_ < 0)
      return;
    int X, Y, W, H;
    find_cell(CONTEXT_CELL, editing_row_, editing_column_, X, Y, W, H);
    editor_->resize(X, Y, W, H);
  }

  Control *c_;
  CellInput *editor_;
  int editing_row_ = -1, editing_column_ = -1;
};

int CellInput::handle(int event) {
  if (event == FL_KEYBOARD && Fl::event_key() == FL_Escape) {
    grid_->end_edit(false);
    return 1;
  }
  return Fl_Input::handle(event);
}

} // namespace

void backend_redraw_table(Control *table) {
  if (Grid *grid = static_cast<Grid *>(table->widget))
    grid->changed();
}

} // namespace apptk::fltk

namespace apptk::fltk {

Control *new_table(Control *parent, Rect r, int rows, int columns, MenuAction action) {
  Control *c = new_table_record(parent, r, rows, columns, action);
  if (!c)
    return nullptr;
  add_to_window(parent, c, new Grid(c, rows, columns));
  return c;
}

} // namespace apptk::fltk
