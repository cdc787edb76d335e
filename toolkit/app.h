/* app.h: the windowing toolkit's one public interface (C11 and C++).
 *
 * Every record an operation returns lives at an address below 2^31 that is
 * never 0 or 1, so a signed 32-bit integer can carry it as a handle.
 * Texts passed in are NUL-terminated and copied unless an operation says
 * otherwise. Texts handed out come from malloc where the caller owns them. */
#ifndef APP_H
#define APP_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The operations are the library's exports; its internals are hidden. */
#if defined(__GNUC__)
#pragma GCC visibility push(default)
#endif

typedef struct App App;
typedef struct AppFont AppFont; /* not Font: X11's headers define a Font type */
typedef struct Control Control; /* windows, menu bars, menus, menu items and controls */
typedef Control Menu;
typedef struct {
  int32_t x, y, width, height;
} Rect;
typedef void (*MenuAction)(Control *activated);

/* Every kind of record, X(NAME, words), in the order of its APP_KIND_
 * value from 1, with the words that messages use for it. A new kind is
 * one more row at the end. */
#define APP_KINDS(X)                                                                               \
  X(WINDOW, "a window")                                                                            \
  X(MENU_BAR, "a menu bar")                                                                        \
  X(MENU, "a menu")                                                                                \
  X(MENU_ITEM, "a menu item")                                                                      \
  X(TEXT_BOX, "a text box")                                                                        \
  X(BUTTON, "a button")                                                                            \
  X(LIST_BOX, "a list box")                                                                        \
  X(SCROLL_BAR, "a list box's scroll bar")                                                         \
  X(LIST_AREA, "a list box's item area")                                                           \
  X(LABEL, "a label")                                                                              \
  X(CHECK_BOX, "a check box")                                                                      \
  X(SLIDER, "a slider")                                                                            \
  X(PROGRESS_BAR, "a progress bar")                                                                \
  X(SEPARATOR, "a menu's separator")                                                               \
  X(DRAWING, "a drawing area")                                                                     \
  X(ROW, "a row")                                                                                  \
  X(COLUMN, "a column")                                                                            \
  X(TIMER, "a timer")                                                                              \
  X(CHOICE, "a choice")                                                                            \
  X(RADIO_BUTTON, "a radio button")                                                                \
  X(NUMBER_BOX, "a number box")                                                                    \
  X(TEXT_VIEW, "a text view")                                                                      \
  /* tables and tab pages */                                                                       \
  X(TABLE, "a table")                                                                              \
  X(TABS, "a set of tab pages")                                                                    \
  X(TAB_PAGE, "a tab page")

/* What a record is, as app_kind_of tells it. */
enum {
  APP_KIND_NONE = 0, /* not a live record of the toolkit */
#define APP_KIND_VALUE(name, words) APP_KIND_##name,
  APP_KINDS(APP_KIND_VALUE)
#undef APP_KIND_VALUE
      APP_KIND_COUNT /* one above the last kind */
};

/* Answer codes of the question dialogs; each fits a signed 16-bit value. */
enum { APP_NO = 0, APP_YES = 1, APP_CANCEL = -1 };

/* Window style flags (bits 4 to 9 make the standard window, 0x3F0 = 1008). */
enum {
  APP_CENTERED = 0x001,  /* centre on the screen; x and y are ignored */
  APP_TITLEBAR = 0x010,  /* a title bar showing the title */
  APP_CLOSEBOX = 0x020,  /* the window manager may close it */
  APP_MINIMIZE = 0x040,  /* may be iconified */
  APP_MAXIMIZE = 0x080,  /* may be maximised (needs APP_RESIZABLE) */
  APP_RESIZABLE = 0x100, /* the user may change its size */
  APP_BORDER = 0x200,    /* a window-manager frame; without it and the title bar: borderless */
  APP_STANDARD_WINDOW = 0x3F0
};

/* Private record of a list box, reached through its Control's data.
 * Vertical quantities count lines (one per item), horizontal ones pixels.
 * The list area draws from this record, so edits show after a redraw. */
typedef struct ListBoxState {
  int32_t count;        /* number of items in items */
  char **items;         /* null-terminated vector of item texts, or null; the list box keeps it */
  int32_t h_pos;        /* horizontal scroll position, pixels */
  int32_t v_pos;        /* vertical scroll position, lines */
  int32_t toolkit_word; /* the toolkit's own */
  int32_t v_max;        /* vertical scroll maximum, lines */
  int32_t v_page;       /* vertical page, lines */
  int32_t h_max;        /* horizontal scroll maximum, pixels */
  int32_t h_page;       /* horizontal page, pixels */
  Control *owner;       /* its font is the items' font, its value the selection */
  Control *v_bar;       /* vertical scroll bar, a child of the list box */
  Control *h_bar;       /* horizontal scroll bar, a child of the list box */
  Control *list_area;   /* the child in which the items are drawn */
} ListBoxState;

/* A window, menu bar, menu, menu item or control. Code above the toolkit
 * uses data, value and font only; the rest is the toolkit's. */
struct Control {
  int32_t kind;         /* what the record is: an APP_KIND_ value */
  int32_t flags;        /* style flags of a window */
  Rect area;            /* position and size, relative to the parent's client area */
  char *text;           /* title, name, label or initial text: the toolkit's copy */
  App *app;             /* the application that owns it */
  Control *parent;      /* the window, menu bar, menu or list box it belongs to */
  Control *first_child; /* children in creation order */
  Control *last_child;
  Control *next;     /* next sibling */
  MenuAction action; /* run on activation, or null */
  int32_t key;       /* shortcut code of a menu item */
  void *widget;      /* the widget behind the record */
  int32_t magic;     /* tells a live record from a deleted or foreign one */
  Rect client;       /* a window's client area, grown to hold its controls */
  int32_t fg, bg;    /* colours, 0xRRGGBB */
  Control *menu_bar; /* a window's menu bar, or null */
  union {            /* the toolkit's own, by kind: */
    int32_t state;
    int32_t bar_max; /* a scroll bar's range maximum */
    int32_t command; /* a menu item's command id (Windows) */
  };
  void *data;    /* private record; for a list box its ListBoxState */
  int32_t value; /* for a list box's owner: the selected index from 0, -1 for none */
  union {        /* the toolkit's own, by kind: */
    int32_t extra;
    int32_t bar_page;    /* a scroll bar's page */
    int32_t accel_table; /* a window's accelerator table (Windows) */
  };
  AppFont *font;    /* the control's font; for a list box's owner the items' font */
  int32_t disabled; /* greyed, and not activated */
  int32_t on_close; /* a window whose close box runs its action instead of closing */
  /* Rows and columns: a child's share of the room its container gains (1)
   * or none (0), and the least size it takes there (its own or measured). */
  int32_t stretch;
  int32_t min_width, min_height;
};

/* In a 32-bit build the records have exactly the historical byte layout. */
#if defined(UINTPTR_MAX) && UINTPTR_MAX == 0xffffffffu
#ifdef __cplusplus
#define APP_LAYOUT_CHECK(c, m) static_assert(c, m)
#else
#define APP_LAYOUT_CHECK(c, m) _Static_assert(c, m)
#endif
#include <stddef.h>
APP_LAYOUT_CHECK(offsetof(ListBoxState, count) == 0 && offsetof(ListBoxState, items) == 4 &&
                     offsetof(ListBoxState, h_pos) == 8 && offsetof(ListBoxState, v_pos) == 12 &&
                     offsetof(ListBoxState, toolkit_word) == 16 &&
                     offsetof(ListBoxState, v_max) == 20 && offsetof(ListBoxState, v_page) == 24 &&
                     offsetof(ListBoxState, h_max) == 28 && offsetof(ListBoxState, h_page) == 32 &&
                     offsetof(ListBoxState, owner) == 36 && offsetof(ListBoxState, v_bar) == 40 &&
                     offsetof(ListBoxState, h_bar) == 44 &&
                     offsetof(ListBoxState, list_area) == 48 && sizeof(ListBoxState) == 52,
                 "ListBoxState layout");
APP_LAYOUT_CHECK(offsetof(Control, state) == 92 && offsetof(Control, data) == 96 &&
                     offsetof(Control, value) == 100 && offsetof(Control, extra) == 104 &&
                     offsetof(Control, font) == 108,
                 "Control layout");
#undef APP_LAYOUT_CHECK
#endif

/* Application and event loop. app_new_app returns NULL only after one line
 * on standard error that says why (no X display can be opened, no address
 * range for the records); the caller need add none. */
App *app_new_app(int argc, char **argv);
void app_del_app(App *app);   /* destroys every window and record; safe inside an action */
void app_main_loop(App *app); /* runs actions until the last window is closed */
int app_wait_event(App *app); /* handles at least one event; 0 once the application has ended */
/* 1 once the last window has been closed (or app is no live application), else 0. */
int app_has_ended(App *app);

/* The kind of the live window, menu bar, menu, menu item or control at
 * record, else APP_KIND_NONE. Any address may be asked: only addresses
 * where the toolkit keeps its records are read, and a deleted record is
 * no longer live. */
int app_kind_of(const void *record);

/* Windows, menus and controls. Rectangles are relative to the client area.
 * Each creation returns null when its record cannot be had (the record
 * space or memory is used up, or the parent is no live record). */
Control *app_new_window(App *app, Rect r, const char *title, long flags);
void app_show_window(Control *window); /* once the application has ended: nothing */
Menu *app_new_menu_bar(Control *window);
Menu *app_new_menu(Menu *bar, const char *name);
/* key 1 to 127: Ctrl plus that key (letters either case); other codes: no shortcut */
Menu *app_new_menu_item(Menu *menu, const char *name, int key, MenuAction action);
Control *app_new_text_box(Control *window, Rect r, const char *text);
Control *app_new_button(Control *window, Rect r, const char *label, MenuAction action);
/* items: null-terminated malloc'd vector of malloc'd texts, or NULL; kept, not copied */
Control *app_new_list_box(Control *window, Rect r, char **items, MenuAction action);
int app_get_list_box_item(Control *list); /* selected index from 0, -1 for none */
/* The returned text stays the toolkit's, valid until the control changes. */
char *app_get_control_text(Control *c);
Rect app_get_control_area(Control *c);
void app_set_control_area(Control *c, Rect r);
Rect app_new_rect(int x, int y, int width, int height);
void app_change_scroll_bar(Control *bar, int pos, int max, int page);
void app_redraw_control(Control *c);

/* The list box's layout rule, the one both layers use: for a list box
 * width x height whose lines are line_height high (below 1 counts as 1),
 * `lines` of them, the widest `widest` pixels, the scroll ranges and pages
 * and the places of the two bars and the list area. Header-only, so the
 * layers above the toolkit compute the same figures without a call. */
typedef struct AppListLayout {
  int32_t v_max, v_page, h_max, h_page;
  Rect v_bar, h_bar, area; /* relative to the list box */
} AppListLayout;

static inline AppListLayout app_list_layout(int32_t width, int32_t height, int32_t line_height,
                                            int32_t lines, int32_t widest) {
  const int32_t bar = 16;            /* thickness of the scroll bars */
  const int32_t page_allowance = 24; /* the area's frame and margin */
  AppListLayout l;
  if (line_height < 1)
    line_height = 1;
  l.v_page = (height - page_allowance) / line_height;
  l.v_max = lines - l.v_page > 0 ? lines - l.v_page : 0;
  l.h_page = width - page_allowance;
  l.h_max = widest - l.h_page > 0 ? widest - l.h_page : 0;
  l.v_bar.x = width - bar, l.v_bar.y = 0, l.v_bar.width = bar, l.v_bar.height = height - bar;
  l.h_bar.x = 0, l.h_bar.y = height - bar, l.h_bar.width = width - bar, l.h_bar.height = bar;
  l.area.x = 0, l.area.y = 0, l.area.width = width - bar, l.area.height = height - bar;
  return l;
}

/* Changing controls after creation. Each change shows at once.
 * app_set_control_text: a text box's text, a label's, button's or check
 * box's label, a window's title, a menu's or menu item's name; copied. */
void app_set_control_text(Control *c, const char *text);
/* Disabled (enabled 0): drawn greyed, activated by no mouse, key or shortcut. */
void app_enable_control(Control *c, int enabled);
/* A new action for a menu item, button, list box, text box (run on Return
 * in it), check box or slider; null for none. */
void app_set_control_action(Control *c, MenuAction action);
/* Frees every line, selects none and resets both scroll bars. */
void app_clear_list_box(Control *list);
/* Selects line index (from 0; negative or past the end: none) and scrolls
 * it into view; runs no action. */
void app_set_list_box_item(Control *list, int index);
/* Line index's text, the list box's own (valid until the list changes), or
 * null when there is no such line. */
const char *app_get_list_box_text(Control *list, int index);
/* A separator line after the menu's last item so far. */
void app_add_menu_separator(Menu *menu);

/* Rows and columns: containers in a window or in another row or column,
 * which place their children in order, evenly spaced, and again whenever
 * the window changes size. Every operation that makes a control in a
 * window takes a row or column in its place; there the control's
 * rectangle gives only its least width and height (0: its natural size,
 * from its text and font), in pixels at scale 1, and the toolkit sets its
 * area, relative to the window's client area. A window holding containers
 * is never smaller than its content; one made with width and height 0
 * fits its content. Sizes in containers follow the screen's scale (the
 * environment's APPWRAP_SCALE, else the screen's DPI over 96). A row's or
 * column's widget is its window's: it has none of its own. */
Control *app_new_row(Control *parent);
Control *app_new_column(Control *parent);
/* stretch 1: c takes a share of the room its container gains; 0: none. */
void app_set_stretch(Control *c, int stretch);
/* The scale sizes in containers follow (1 at 96 DPI). */
double app_layout_scale(App *app);

/* Labels, check boxes, sliders and progress bars. A check box's or
 * slider's action runs after the user has changed it. */
Control *app_new_label(Control *window, Rect r, const char *text);
Control *app_new_check_box(Control *window, Rect r, const char *label, MenuAction action);
/* A horizontal slider over the integers min..max (min <= max), at min. */
Control *app_new_slider(Control *window, Rect r, int min, int max, MenuAction action);
/* A bar filled to its value, 0 to 100 per cent, the percentage written on it. */
Control *app_new_progress_bar(Control *window, Rect r);
/* A check box's state (1 checked, 0 not), a slider's position, a progress
 * bar's per cent; 0 for other records. Setting clamps into the range and
 * runs no action. */
int app_get_control_value(Control *c);
void app_set_control_value(Control *c, int value);

/* Handles every pending event without waiting, running their actions;
 * 0 once the application has ended. */
int app_check_event(App *app);
/* Once given, the window's close box runs action (null: nothing) instead
 * of closing the window. */
void app_set_close_action(Control *window, MenuAction action);
/* Closes the window; closing the last one ends the application. The window
 * and every record under it are then no live records (app_kind_of), and
 * their memory serves later records (inside an action, once it returns). */
void app_close_window(Control *window);

/* Tables: a grid of rows by columns of texts (both from 1, at least 1 each)
 * with a header row; only the cells in view are drawn. The user edits a
 * cell of an editable column (every column until set otherwise) by a
 * double click or Enter on it, typing, and Enter or leaving it; then the
 * cell is the cursor and the action runs. The operations that name a cell
 * or column return APP_TABLE_OK, or APP_TABLE_OUT_OF_RANGE and change
 * nothing. */
enum { APP_TABLE_OK = 0, APP_TABLE_OUT_OF_RANGE = -1, APP_TABLE_NOT_A_TABLE = -2 };
Control *app_new_table(Control *parent, Rect r, int rows, int columns, MenuAction action);
/* rows and columns of a live table; 0, 0 for anything else */
void app_get_table_size(Control *t, int *rows, int *columns);
int app_set_table_header(Control *t, int column, const char *text);
int app_set_table_cell(Control *t, int row, int column, const char *text);
/* The cell's text ("" until set): the table's own, valid until the cell
 * changes; null out of range. */
const char *app_get_table_cell(Control *t, int row, int column);
/* Rows 1..n of the column: each value written as the fewest significant
 * digits (at most 9) that read back as the same REAL, E for an exponent
 * ("0.1", "-2.5E-08"), NaN and Infinity by name. n from 0 to the rows. */
int app_set_table_column_real(Control *t, int column, int n, const float *x);
/* Rows 1..n of the column read as REALs; a cell holding no number gives
 * NaN. Returns the count of such cells (0 and up), or a negative code. */
int app_get_table_column_real(Control *t, int column, int n, float *x);
int app_set_table_editable(Control *t, int column, int editable); /* 1 or 0 */
/* The cell last edited or selected; 0, 0 before the user chose one. */
void app_get_table_cursor(Control *t, int *row, int *column);

/* Tab pages. A set of pages shows one page at a time under a row of tabs;
 * a click on a tab (with the FLTK backend also Ctrl+Tab and Ctrl+Shift+Tab)
 * shows another. A page
 * is a parent for controls and for rows and columns, as a window is:
 * rectangles there are relative to the page's top-left corner, and rows
 * and columns fill the page. app_get_control_value gives the page shown,
 * from 0 (-1 while there is none); app_set_control_value shows one,
 * clamped. A page change runs no action. */
Control *app_new_tabs(Control *parent, Rect r);
Control *app_new_tab(Control *tabs, const char *label);

/* Timers. The action runs every ms milliseconds (ms >= 1, else null) from
 * inside the loops; ticks that fall due while an action runs are merged
 * into one. app_set_control_value gives it a new interval (counted from
 * now, at least 1), app_enable_control stops (0) and starts (1) it,
 * app_get_control_value reads the interval. It lives until app_del_app. */
Control *app_new_timer(App *app, int ms, MenuAction action);

/* Choices, radio buttons, number boxes and text views. */
/* A drop-down list of lines, empty at first; the first line added is
 * chosen. app_get_control_value gives the chosen line from 0 (-1 while it
 * has none), app_set_control_value chooses one (clamped into the lines,
 * running no action), app_get_control_text gives its text. The action
 * runs after the user has chosen a line. */
Control *app_new_choice(Control *window, Rect r, MenuAction action);
void app_add_choice_item(Control *choice, const char *text); /* copied */
/* A radio button of group's (a live radio button of the same window), or
 * the first of a new group (group null), which is on. One of a group is
 * on: a click, Space or an arrow key turns one on and the others off and
 * runs its action; app_set_control_value 1 does the same without the
 * action, 0 changes nothing (one stays on). Value 1 on, 0 off. */
Control *app_new_radio_button(Control *window, Rect r, const char *label, Control *group,
                              MenuAction action);
/* A field for a number in min..max (min <= max; value clamped into it),
 * with up and down steps (its buttons, the Up and Down keys) of 1, 2 or 5
 * times a power of ten, the nearest to a hundredth of the range. A text that is not such a number
 * is marked and the last valid value kept; the action runs when a valid new value is taken (Return,
 * the focus leaving, a step). */
Control *app_new_number_box(Control *window, Rect r, float value, float min, float max,
                            MenuAction action);
/* A number box's value, or a slider's position; 0 for other records.
 * Setting clamps into the range (a slider's: rounded) and runs no action. */
float app_get_control_real(Control *c);
void app_set_control_real(Control *c, float value);
/* live 1: the slider's action runs while it is dragged too; 0: once it is
 * released. */
void app_set_slider_live(Control *slider, int live);
/* A read-only log of lines in a fixed-width font, selectable and copied by
 * Ctrl+C, showing its last line unless the user has scrolled up.
 * app_set_control_text replaces all of it; app_get_control_text gives it,
 * lines joined by '\n'. */
Control *app_new_text_view(Control *window, Rect r);
void app_append_text(Control *view, const char *line); /* one line, copied */

/* Drawing areas. What is drawn is kept (a display list) and drawn again
 * whenever the area shows, on a white background. Coordinates are pixels
 * of the area from its top-left corner, y downward, until a scale is set:
 * then XMIN..XMAX run left to right and YMIN..YMAX bottom to top over the
 * plot frame, the area less the margins below (room for the axes). Each
 * drawing command takes the scale, colour, line width and styles in force;
 * once a scale is set, what is drawn in its coordinates is clipped to the
 * plot frame (the axes, their values and labels are not). */
enum {
  APP_DRAW_OK = 0,
  APP_DRAW_NO_MEMORY = -1,     /* the command was not kept; the list is as before */
  APP_DRAW_BAD_SCALE = -2,     /* equal or non-finite ends: refused, the scale is kept */
  APP_DRAW_NO_SCALE = -3,      /* axes need a scale */
  APP_DRAW_NOT_A_DRAWING = -4, /* the control is not a live drawing area */
  APP_DRAW_NO_CLICK = -5,      /* no click yet: the point is left as it was */
  APP_DRAW_NOT_SAVED = -6,     /* see why */
  APP_DRAW_BAD_VALUE = -7,     /* a style, shape or size out of range: the one in force is kept */
  /* Series and decoration: */
  APP_DRAW_BAD_LOG_SCALE = -20, /* an end <= 0 on a log axis: refused, the scale is kept */
  APP_DRAW_NO_DATA = -21        /* no finite point (on a log axis: positive) to scale to */
};
enum { APP_PLOT_LEFT = 75, APP_PLOT_RIGHT = 30, APP_PLOT_TOP = 20, APP_PLOT_BOTTOM = 40 };
/* A drawing area's width and height are at most APP_DRAWING_MAX_SIDE pixels
 * (more than a display shows, and the picture it saves stays within memory
 * and X's limits); a larger one is refused: null. */
enum { APP_DRAWING_MAX_SIDE = 8192 };
/* action runs on a left click inside the area */
Control *app_new_drawing(Control *window, Rect r, MenuAction action);
int app_set_drawing_scale(Control *d, float xmin, float xmax, float ymin, float ymax);
int app_set_drawing_color(Control *d, int red, int green, int blue); /* 0..255, clamped */
int app_set_line_width(Control *d, int width);                       /* pixels, at least 1 */
/* Lines and box outlines: */
enum { APP_LINE_SOLID = 0, APP_LINE_DASHED = 1, APP_LINE_DOTTED = 2, APP_LINE_DASH_DOT = 3 };
int app_set_line_style(Control *d, int style);
/* Markers: a shape centred on each point, size pixels across (the default
 * is a filled square of 5). */
enum {
  APP_MARKER_SQUARE = 0,
  APP_MARKER_CIRCLE = 1,
  APP_MARKER_TRIANGLE = 2,
  APP_MARKER_PLUS = 3,
  APP_MARKER_CROSS = 4,
  APP_MARKER_DIAMOND = 5
};
enum { APP_MAX_MARKER_SIZE = 200, APP_MAX_TEXT_SIZE = 200 };
int app_set_marker(Control *d, int shape, int size); /* size 1..APP_MAX_MARKER_SIZE */
/* Text drawn from now on (not the axes' values), pixels 1..APP_MAX_TEXT_SIZE. */
int app_set_text_size(Control *d, int size);
int app_draw_line(Control *d, float x1, float y1, float x2, float y2);
/* The points are copied. A NaN or infinite point breaks the polyline; n < 2
 * draws nothing. Markers are small filled squares, one a point. */
int app_draw_polyline(Control *d, int n, const float *x, const float *y);
int app_draw_markers(Control *d, int n, const float *x, const float *y);
/* Double precision callers. The scale's ends as doubles (app_set_drawing_scale
 * is this with floats). Points (x0 + dx[i], y0 + dy[i]): floats about an
 * origin, so that values far from 0 keep their places in a narrow scale
 * (4 bytes a coordinate kept, as the float forms). */
int app_set_drawing_scale_d(Control *d, double xmin, double xmax, double ymin, double ymax);
int app_draw_polyline_at(Control *d, double x0, double y0, int n, const float *dx, const float *dy);
int app_draw_markers_at(Control *d, double x0, double y0, int n, const float *dx, const float *dy);
int app_draw_box(Control *d, float x1, float y1, float x2, float y2, int fill); /* fill: 1 */
int app_draw_text(Control *d, float x, float y, const char *text); /* left end of the baseline */
/* The frame, ticks at round numbers with their values, and the labels. */
int app_draw_axes(Control *d, const char *xlabel, const char *ylabel);
int app_clear_drawing(Control *d); /* keeps the scale and attributes */
/* The last click in the area, in its current coordinates. */
int app_get_drawing_point(Control *d, float *x, float *y);
/* PNG, SVG when the name ends in .svg, PDF for .pdf where the backend
 * writes PDF (else APP_DRAW_NOT_SAVED), at the area's size. Written to a
 * temporary file beside path and renamed, so a failure changes nothing at
 * path; then why gets one line (cut to why_size bytes with its NUL). */
int app_save_drawing(Control *d, const char *path, char *why, int why_size);
/* Zoom and pan. With on 1 the wheel zooms around the pointer, a drag with
 * the left button pans (and runs no action), a double click or Home
 * returns to the program's scale, and the pointer's world point shows in
 * a corner while it is inside (not in what app_save_drawing writes); on 0
 * stops them and returns to the program's scale (another value:
 * APP_DRAW_BAD_VALUE). A new scale from the program is shown whole. */
int app_set_drawing_zoom(Control *d, int on);
/* The range of world coordinates the plot frame shows (APP_DRAW_NO_SCALE
 * before a scale is set: the arguments are left as they were). */
int app_get_drawing_view(Control *d, float *xmin, float *xmax, float *ymin, float *ymax);
/* Series and decoration. The legend's entries: set_legend_text gives the
 * next polyline or markers command an entry (text copied, used once; ""
 * none); draw_legend draws a box of them inside a corner of the frame,
 * each its colour, line style and width, or marker, beside its text
 * (APP_DRAW_BAD_VALUE for another position). The grid: light lines at the
 * axes' ticks across the frame (lighter at a log axis' 2..9), under what is
 * drawn after. The title: centred above the frame. Error bars: y - dy to
 * y + dy at each x, with small caps, clipped; a NaN point is skipped.
 * scale_to_data: as app_set_drawing_scale over the finite points, the ends
 * rounded out to ticks. set_log_scale: 1 makes that axis base 10 for the
 * scales set from now on (an end <= 0 is refused), 0 linear; a value <= 0
 * on a log axis breaks a polyline as a NaN does. Grid, title and legend
 * are made again at a new size, as the axes are. */
enum {
  APP_LEGEND_UPPER_RIGHT = 1,
  APP_LEGEND_UPPER_LEFT = 2,
  APP_LEGEND_LOWER_LEFT = 3,
  APP_LEGEND_LOWER_RIGHT = 4
};
int app_set_legend_text(Control *d, const char *text);
int app_draw_legend(Control *d, int position);
int app_draw_grid(Control *d);
int app_draw_title(Control *d, const char *text);
int app_draw_error_bars(Control *d, int n, const float *x, const float *y, const float *dy);
int app_scale_to_data(Control *d, int n, const float *x, const float *y);
int app_set_log_scale(Control *d, int xlog, int ylog);

/* Images of 2-D fields, colour maps, the colour bar and contours. z holds
 * nx by ny values, z[j * nx + i] in column i, row j, the cell (0, 0) at the
 * (x1,y1) corner and (nx-1, ny-1) at (x2,y2); it is copied (4 bytes a cell).
 * An image's values are clamped into zmin..zmax and coloured by the map in
 * force, a NaN light grey; APP_DRAW_BAD_VALUE for nx or ny below 1 or zmin
 * not below zmax. Contours: lines where the values (at the cells' centres)
 * cross each of the nlev levels, in the colour, width and style in force;
 * a NaN leaves a gap. The colour map: "viridis" (at first), "magma", "gray",
 * "coolwarm", any case, trailing blanks ignored; another is APP_DRAW_BAD_VALUE.
 * The colour bar goes right of the frame, which narrows to make room, with
 * the last image's map and range and the label. */
enum { APP_DRAW_NO_IMAGE = -8 }; /* a colour bar without an image drawn */
int app_draw_image(Control *d, int nx, int ny, const float *z, float zmin, float zmax, float x1,
                   float y1, float x2, float y2);
int app_set_color_map(Control *d, const char *name);
int app_draw_color_bar(Control *d, const char *label);
int app_draw_contours(Control *d, int nx, int ny, const float *z, int nlev, const float *levels,
                      float x1, float y1, float x2, float y2);

/* Fonts, in pixels. */
int app_font_height(AppFont *f);
int app_font_width(AppFont *f, const char *text, int len);

/* Modal dialogs. Return answers the default button, Escape cancels. */
void app_ask_ok(App *app, const char *title, const char *message);
int app_ask_ok_cancel(App *app, const char *title, const char *message); /* APP_YES or APP_CANCEL */
int app_ask_yes_no(App *app, const char *title, const char *message);    /* APP_YES or APP_NO */
int app_ask_yes_no_cancel(App *app, const char *title, const char *message);
/* The text dialogs return a malloc'd text that the caller frees, or NULL when cancelled. */
char *app_ask_string(App *app, const char *title, const char *question, const char *deflt);
char *app_ask_file_open(App *app, const char *title, const char *question, const char *deflt);
char *app_ask_file_save(App *app, const char *title, const char *question, const char *deflt);

/* The form dialog (the namelist dialog): one labelled field a value, OK and
 * Cancel. A field of count n > 1 takes a comma list of 1 to n values (r*v
 * stands for r copies of v). A value not of its field's kind is marked and
 * OK refused until it is mended. */
enum {
  APP_FIELD_TEXT = 0,
  APP_FIELD_INTEGER = 1,
  APP_FIELD_REAL = 2,
  APP_FIELD_COMPLEX = 3, /* (re, im) */
  APP_FIELD_LOGICAL = 4  /* T or F; a check box when count is 1 */
};
typedef struct AppField {
  const char *label;
  int kind;
  int count;
  const char *value; /* shown at first: one value, or the comma list */
} AppField;
/* NULL when cancelled; else a malloc'd block the caller frees with the
 * nfields answers one after another, each ended by NUL: a field's values
 * (repeats expanded) separated by tabs, a check box's "T" or "F". */
char *app_ask_form(App *app, const char *title, const AppField *fields, int nfields);
/* The filters of the file dialogs that follow, "Label (*.a *.b)|Label (*)";
 * NULL or "" for all files. 0 when taken; -1 for a malformed text, with
 * one line why (cut to why_size bytes with its NUL). */
int app_set_file_types(App *app, const char *types, char *why, int why_size);

#if defined(__GNUC__)
#pragma GCC visibility pop
#endif

#ifdef __cplusplus
}
#endif

#endif /* APP_H */
