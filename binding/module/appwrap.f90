! appwrap: the binding's entry points for free-form Fortran (2003 and later).
!
!   use appwrap
!
! One module procedure per entry point, named as the entry point in lower
! case, with its arguments in the same order; the explicit interfaces make a
! wrong argument type a compile error. They call the binding under gfortran's
! own link names (new_button_ ...) through the interfaces below. Where they
! differ from the Fortran 77 entry points, it is for the modern caller:
! - A hook is a procedure with the interface appwrap_hook, which receives the
!   activated object's handle as a plain value, or one of the integers
!   APPWRAP_POLL (wait_event returns the handle) and APPWRAP_NO_ACTION;
!   every entry point with a hook argument takes either.
! - get_control_text and get_list_box_text return the whole text, neither
!   padded nor cut.
! - ask_string, ask_file_open and ask_file_save are LOGICAL functions,
!   .true. when the user cancelled (answer then left as it was), and the
!   answer comes whole in a character(:), allocatable; so does the edited
!   group of ask_namelist.
! - HANDLE_OF has no module form: a hook here gets its handle by value.
!
! Adding an entry point (say new_thing), once its line in appwrap.h's list
! has given it the gfortran name new_thing_:
! 1. its interface in the block "The binding's gfortran names": c_new_thing,
!    bind(c, name='new_thing_'), the visible arguments by reference, then
!    one integer(c_size_t), value length per text argument;
! 2. new_thing in the public list;
! 3. the module procedure new_thing, passing len(text, c_size_t) for each
!    text. A hook argument takes a generic of two specifics, as new_button:
!    new_thing_hook (a procedure, passed as hook_address(hook)) and
!    new_thing_code (an integer, passed as code_address(hook)). A text
!    result comes whole through a C helper that returns it, and copied().
!    An array of n elements is assumed-shape, x(:), and its size goes to a
!    C helper that refuses a larger n (as draw_polyline).
! The test binding_entry_table_matches_everywhere fails on any of the three
! missing or differing from the line in appwrap.h (names, argument order,
! types, intents, extents, both hook forms).
module appwrap
  use, intrinsic :: iso_c_binding, only: c_int, c_char, c_int32_t, c_size_t, c_ptr, c_funloc, c_loc, &
                                         c_f_pointer, c_associated, c_null_ptr, c_float, &
                                         c_int64_t, c_double
  implicit none
  private

  ! c_int too, for a hook's dummy argument: use appwrap is all it takes.
  public :: appwrap_hook, c_int, APPWRAP_POLL, APPWRAP_NO_ACTION, YES, NO, CANCEL
  public :: new_app, del_app, main_loop, wait_event
  public :: new_window, show_window, new_menu_bar, new_menu, new_menu_item
  public :: new_text_box, get_control_text, new_button
  public :: ask_oke, ask_oke_cancel, ask_yes_no, ask_yes_no_cancel
  public :: ask_string, ask_file_open, ask_file_save
  public :: ask_namelist, set_file_types
  public :: new_list_box, add_list_box_item, get_list_box_item
  public :: set_control_text, enable_control, set_control_hook, clear_list_box
  public :: set_list_box_item, get_list_box_text, add_menu_separator
  public :: new_label, new_check_box, new_slider, new_progress_bar
  public :: get_control_value, set_control_value, check_event, set_close_hook, close_window
  public :: new_choice, add_choice_item, new_radio_button, new_number_box
  public :: get_control_real, set_control_real, get_control_real_d, set_control_real_d
  public :: set_slider_live, new_text_view, append_text
  public :: new_drawing, set_drawing_scale, set_drawing_color, set_line_width, draw_line
  public :: draw_polyline, draw_markers, draw_box, draw_text, draw_axes, clear_drawing
  public :: get_drawing_point, save_drawing, set_line_style, set_marker, set_text_size
  ! zoom and pan of drawing areas
  public :: set_drawing_zoom, get_drawing_view
  public :: set_drawing_scale_d, draw_polyline_d, draw_markers_d
  ! Series and decoration
  public :: set_legend_text, draw_legend, draw_grid, draw_title, set_log_scale
  public :: draw_error_bars, draw_error_bars_d, scale_to_data, scale_to_data_d
  ! Images of 2-D fields and contours.
  public :: draw_image, draw_image_d, set_color_map, draw_color_bar, draw_contours, draw_contours_d
  public :: new_row, new_column, set_stretch
  public :: new_table, set_table_header, set_table_cell, get_table_cell
  public :: set_table_column_real, get_table_column_real, set_table_column_real_d
  public :: get_table_column_real_d, set_table_editable, get_table_cursor, new_tabs, new_tab
  public :: new_timer

  ! Integer hooks: record the handle for wait_event, or no action at all.
  integer, parameter :: APPWRAP_POLL = 0, APPWRAP_NO_ACTION = -1
  ! Answers of ask_oke_cancel, ask_yes_no and ask_yes_no_cancel.
  integer, parameter :: YES = 1, NO = 0, CANCEL = -1

  abstract interface
    ! A procedure hook: called by the toolkit, during main_loop or
    ! wait_event, with the handle of the activated menu item or control.
    subroutine appwrap_hook(handle) bind(c)
      import :: c_int
      integer(c_int), value :: handle
    end subroutine appwrap_hook
  end interface

  interface new_menu_item
    module procedure new_menu_item_hook, new_menu_item_code
  end interface new_menu_item
  ! REAL or REAL(8) (double precision) fields alike.
  interface draw_image
    module procedure draw_image_real, draw_image_d
  end interface
  interface draw_contours
    module procedure draw_contours_real, draw_contours_d
  end interface

  interface new_button
    module procedure new_button_hook, new_button_code
  end interface new_button
  interface new_list_box
    module procedure new_list_box_hook, new_list_box_code
  end interface new_list_box
  interface set_control_hook
    module procedure set_control_hook_hook, set_control_hook_code
  end interface set_control_hook
  interface new_check_box
    module procedure new_check_box_hook, new_check_box_code
  end interface new_check_box
  interface new_slider
    module procedure new_slider_hook, new_slider_code
  end interface new_slider
  interface new_drawing
    module procedure new_drawing_hook, new_drawing_code
  end interface new_drawing
  ! The drawing procedures: default REAL and REAL(8) alike.
  interface set_drawing_scale
    module procedure set_drawing_scale_real, set_drawing_scale_d
  end interface set_drawing_scale
  interface draw_line
    module procedure draw_line_real, draw_line_double
  end interface draw_line
  interface draw_polyline
    module procedure draw_polyline_real, draw_polyline_d
  end interface draw_polyline
  interface draw_markers
    module procedure draw_markers_real, draw_markers_d
  end interface draw_markers
  interface draw_box
    module procedure draw_box_real, draw_box_double
  end interface draw_box
  interface draw_text
    module procedure draw_text_real, draw_text_double
  end interface draw_text
  interface get_drawing_point
    module procedure get_drawing_point_real, get_drawing_point_double
  end interface get_drawing_point
  interface get_drawing_view
    module procedure get_drawing_view_real, get_drawing_view_double
  end interface get_drawing_view
  ! Series and decoration: REAL or REAL(8) arrays alike.
  interface draw_error_bars
    module procedure draw_error_bars_r, draw_error_bars_d
  end interface draw_error_bars
  interface scale_to_data
    module procedure scale_to_data_r, scale_to_data_d
  end interface scale_to_data
  ! Choices, radio buttons and number boxes; a number box's value as REAL or REAL(8).
  interface new_choice
    module procedure new_choice_hook, new_choice_code
  end interface new_choice
  interface new_radio_button
    module procedure new_radio_button_hook, new_radio_button_code
  end interface new_radio_button
  interface new_number_box
    module procedure new_number_box_hook, new_number_box_code
  end interface new_number_box
  interface get_control_real
    module procedure get_control_real_r4, get_control_real_d
  end interface get_control_real
  interface set_control_real
    module procedure set_control_real_r4, set_control_real_d
  end interface set_control_real
  interface set_close_hook
    module procedure set_close_hook_hook, set_close_hook_code
  end interface set_close_hook
  interface new_timer
    module procedure new_timer_hook, new_timer_code
  end interface new_timer
  ! Tables: a hook either way; real columns of REAL or REAL(8).
  interface new_table
    module procedure new_table_hook, new_table_code
  end interface new_table
  interface set_table_column_real
    module procedure set_table_column_real_s, set_table_column_real_d
  end interface set_table_column_real
  interface get_table_column_real
    module procedure get_table_column_real_s, get_table_column_real_d
  end interface get_table_column_real

  ! The binding reads an integer hook once, when the object is created.
  integer(c_int32_t), target, save :: hook_code

  ! The binding's gfortran names.
  interface
    subroutine c_new_app() bind(c, name='new_app_')
    end subroutine c_new_app
    subroutine c_del_app() bind(c, name='del_app_')
    end subroutine c_del_app
    subroutine c_main_loop() bind(c, name='main_loop_')
    end subroutine c_main_loop
    integer(c_int32_t) function c_wait_event() bind(c, name='wait_event_')
      import :: c_int32_t
    end function c_wait_event

    integer(c_int32_t) function c_new_window(rect, title, style, title_len) &
        bind(c, name='new_window_')
      import :: c_int32_t, c_char, c_size_t
      integer(c_int32_t), intent(in) :: rect(4), style
      character(kind=c_char), intent(in) :: title(*)
      integer(c_size_t), value :: title_len
    end function c_new_window
    subroutine c_show_window(window) bind(c, name='show_window_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: window
    end subroutine c_show_window
    integer(c_int32_t) function c_new_menu_bar(window) bind(c, name='new_menu_bar_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: window
    end function c_new_menu_bar
    integer(c_int32_t) function c_new_menu(bar, name, name_len) bind(c, name='new_menu_')
      import :: c_int32_t, c_char, c_size_t
      integer(c_int32_t), intent(in) :: bar
      character(kind=c_char), intent(in) :: name(*)
      integer(c_size_t), value :: name_len
    end function c_new_menu
    integer(c_int32_t) function c_new_menu_item(menu, name, key, hook, name_len, key_len) &
        bind(c, name='new_menu_item_')
      import :: c_int32_t, c_char, c_size_t, c_ptr
      integer(c_int32_t), intent(in) :: menu
      character(kind=c_char), intent(in) :: name(*), key(*)
      type(c_ptr), value :: hook
      integer(c_size_t), value :: name_len, key_len
    end function c_new_menu_item
    integer(c_int32_t) function c_new_text_box(window, rect, text, text_len) &
        bind(c, name='new_text_box_')
      import :: c_int32_t, c_char, c_size_t
      integer(c_int32_t), intent(in) :: window, rect(4)
      character(kind=c_char), intent(in) :: text(*)
      integer(c_size_t), value :: text_len
    end function c_new_text_box
    type(c_ptr) function c_control_text(control) bind(c, name='appwrap_control_text')
      import :: c_int32_t, c_ptr
      integer(c_int32_t), intent(in) :: control
    end function c_control_text
    ! Tables and tab pages.
    integer(c_int32_t) function c_new_table(window, rect, nrows, ncols, hook) &
        bind(c, name='new_table_')
      import :: c_int32_t, c_ptr
      integer(c_int32_t), intent(in) :: window, rect(4), nrows, ncols
      type(c_ptr), value :: hook
    end function c_new_table
    subroutine c_set_table_header(table, icol, text, text_len) bind(c, name='set_table_header_')
      import :: c_int32_t, c_char, c_size_t
      integer(c_int32_t), intent(in) :: table, icol
      character(kind=c_char), intent(in) :: text(*)
      integer(c_size_t), value :: text_len
    end subroutine c_set_table_header
    subroutine c_set_table_cell(table, irow, icol, text, text_len) bind(c, name='set_table_cell_')
      import :: c_int32_t, c_char, c_size_t
      integer(c_int32_t), intent(in) :: table, irow, icol
      character(kind=c_char), intent(in) :: text(*)
      integer(c_size_t), value :: text_len
    end subroutine c_set_table_cell
    type(c_ptr) function c_table_cell_text(table, irow, icol) bind(c, name='appwrap_table_cell_text')
      import :: c_int32_t, c_ptr
      integer(c_int32_t), intent(in) :: table, irow, icol
    end function c_table_cell_text
    subroutine c_set_table_column_real_(table, icol, n, x) bind(c, name='set_table_column_real_')
      import :: c_int32_t, c_float
      integer(c_int32_t), intent(in) :: table, icol, n
      real(c_float), intent(in) :: x(*)
    end subroutine c_set_table_column_real_
    subroutine c_get_table_column_real_(table, icol, n, x) bind(c, name='get_table_column_real_')
      import :: c_int32_t, c_float
      integer(c_int32_t), intent(in) :: table, icol, n
      real(c_float), intent(inout) :: x(*)
    end subroutine c_get_table_column_real_
    subroutine c_set_table_column_real_d_(table, icol, n, x) bind(c, name='set_table_column_real_d_')
      import :: c_int32_t, c_double
      integer(c_int32_t), intent(in) :: table, icol, n
      real(c_double), intent(in) :: x(*)
    end subroutine c_set_table_column_real_d_
    subroutine c_get_table_column_real_d_(table, icol, n, x) bind(c, name='get_table_column_real_d_')
      import :: c_int32_t, c_double
      integer(c_int32_t), intent(in) :: table, icol, n
      real(c_double), intent(inout) :: x(*)
    end subroutine c_get_table_column_real_d_
    ! set 1 or get 0 through an array of x_size elements: a larger n is
    ! reported there.
    subroutine c_table_column(set, table, icol, n, x, x_size) &
        bind(c, name='appwrap_table_column_real')
      import :: c_int32_t, c_float, c_int64_t
      integer(c_int32_t), value :: set
      integer(c_int32_t), intent(in) :: table, icol, n
      real(c_float), intent(inout) :: x(*)
      integer(c_int64_t), value :: x_size
    end subroutine c_table_column
    subroutine c_table_column_d(set, table, icol, n, x, x_size) &
        bind(c, name='appwrap_table_column_real_d')
      import :: c_int32_t, c_double, c_int64_t
      integer(c_int32_t), value :: set
      integer(c_int32_t), intent(in) :: table, icol, n
      real(c_double), intent(inout) :: x(*)
      integer(c_int64_t), value :: x_size
    end subroutine c_table_column_d
    subroutine c_set_table_editable(table, icol, flag) bind(c, name='set_table_editable_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: table, icol, flag
    end subroutine c_set_table_editable
    subroutine c_get_table_cursor(table, irow, icol) bind(c, name='get_table_cursor_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: table
      integer(c_int32_t), intent(inout) :: irow, icol
    end subroutine c_get_table_cursor
    integer(c_int32_t) function c_new_tabs(window, rect) bind(c, name='new_tabs_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: window, rect(4)
    end function c_new_tabs
    integer(c_int32_t) function c_new_tab(tabs, label, label_len) bind(c, name='new_tab_')
      import :: c_int32_t, c_char, c_size_t
      integer(c_int32_t), intent(in) :: tabs
      character(kind=c_char), intent(in) :: label(*)
      integer(c_size_t), value :: label_len
    end function c_new_tab
    integer(c_int32_t) function c_new_button(window, rect, label, hook, label_len) &
        bind(c, name='new_button_')
      import :: c_int32_t, c_char, c_size_t, c_ptr
      integer(c_int32_t), intent(in) :: window, rect(4)
      character(kind=c_char), intent(in) :: label(*)
      type(c_ptr), value :: hook
      integer(c_size_t), value :: label_len
    end function c_new_button

    subroutine c_ask_oke(title, message, title_len, message_len) bind(c, name='ask_oke_')
      import :: c_char, c_size_t
      character(kind=c_char), intent(in) :: title(*), message(*)
      integer(c_size_t), value :: title_len, message_len
    end subroutine c_ask_oke
    integer(c_int32_t) function c_ask_oke_cancel(title, message, title_len, message_len) &
        bind(c, name='ask_oke_cancel_')
      import :: c_int32_t, c_char, c_size_t
      character(kind=c_char), intent(in) :: title(*), message(*)
      integer(c_size_t), value :: title_len, message_len
    end function c_ask_oke_cancel
    integer(c_int32_t) function c_ask_yes_no(title, message, title_len, message_len) &
        bind(c, name='ask_yes_no_')
      import :: c_int32_t, c_char, c_size_t
      character(kind=c_char), intent(in) :: title(*), message(*)
      integer(c_size_t), value :: title_len, message_len
    end function c_ask_yes_no
    integer(c_int32_t) function c_ask_yes_no_cancel(title, message, title_len, message_len) &
        bind(c, name='ask_yes_no_cancel_')
      import :: c_int32_t, c_char, c_size_t
      character(kind=c_char), intent(in) :: title(*), message(*)
      integer(c_size_t), value :: title_len, message_len
    end function c_ask_yes_no_cancel
    ! dialog: 4 string, 5 file to open, 6 file to save. The answer is ours
    ! to release with c_release_text; null when cancelled.
    type(c_ptr) function c_ask_text(dialog, title, question, deflt, title_len, question_len, &
                                    deflt_len) bind(c, name='appwrap_ask_text')
      import :: c_int32_t, c_char, c_size_t, c_ptr
      integer(c_int32_t), value :: dialog
      character(kind=c_char), intent(in) :: title(*), question(*), deflt(*)
      integer(c_size_t), value :: title_len, question_len, deflt_len
    end function c_ask_text
    subroutine c_release_text(text) bind(c, name='appwrap_release_text')
      import :: c_ptr
      type(c_ptr), value :: text
    end subroutine c_release_text

    integer(c_int32_t) function c_new_list_box(window, rect, first, hook, first_len) &
        bind(c, name='new_list_box_')
      import :: c_int32_t, c_char, c_size_t, c_ptr
      integer(c_int32_t), intent(in) :: window, rect(4)
      character(kind=c_char), intent(in) :: first(*)
      type(c_ptr), value :: hook
      integer(c_size_t), value :: first_len
    end function c_new_list_box
    subroutine c_add_list_box_item(list, item, item_len) bind(c, name='add_list_box_item_')
      import :: c_int32_t, c_char, c_size_t
      integer(c_int32_t), intent(in) :: list
      character(kind=c_char), intent(in) :: item(*)
      integer(c_size_t), value :: item_len
    end subroutine c_add_list_box_item
    integer(c_int32_t) function c_get_list_box_item(list) bind(c, name='get_list_box_item_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: list
    end function c_get_list_box_item

    subroutine c_set_file_types(types, types_len) bind(c, name='set_file_types_')
      import :: c_char, c_size_t
      character(kind=c_char), intent(in) :: types(*)
      integer(c_size_t), value :: types_len
    end subroutine c_set_file_types
    type(c_ptr) function c_ask_namelist(title, text, title_len, text_len) &
        bind(c, name='appwrap_ask_namelist')
      import :: c_ptr, c_char, c_size_t
      character(kind=c_char), intent(in) :: title(*), text(*)
      integer(c_size_t), value :: title_len, text_len
    end function c_ask_namelist

    subroutine c_set_control_text(control, text, text_len) bind(c, name='set_control_text_')
      import :: c_int32_t, c_char, c_size_t
      integer(c_int32_t), intent(in) :: control
      character(kind=c_char), intent(in) :: text(*)
      integer(c_size_t), value :: text_len
    end subroutine c_set_control_text
    subroutine c_enable_control(control, flag) bind(c, name='enable_control_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: control, flag
    end subroutine c_enable_control
    subroutine c_set_control_hook(control, hook) bind(c, name='set_control_hook_')
      import :: c_int32_t, c_ptr
      integer(c_int32_t), intent(in) :: control
      type(c_ptr), value :: hook
    end subroutine c_set_control_hook
    subroutine c_clear_list_box(list) bind(c, name='clear_list_box_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: list
    end subroutine c_clear_list_box
    subroutine c_set_list_box_item(list, index) bind(c, name='set_list_box_item_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: list, index
    end subroutine c_set_list_box_item
    type(c_ptr) function c_list_box_text(list, index) bind(c, name='appwrap_list_box_text')
      import :: c_int32_t, c_ptr
      integer(c_int32_t), intent(in) :: list, index
    end function c_list_box_text
    subroutine c_add_menu_separator(menu) bind(c, name='add_menu_separator_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: menu
    end subroutine c_add_menu_separator
    integer(c_int32_t) function c_new_label(window, rect, text, text_len) &
        bind(c, name='new_label_')
      import :: c_int32_t, c_char, c_size_t
      integer(c_int32_t), intent(in) :: window, rect(4)
      character(kind=c_char), intent(in) :: text(*)
      integer(c_size_t), value :: text_len
    end function c_new_label
    integer(c_int32_t) function c_new_check_box(window, rect, label, hook, label_len) &
        bind(c, name='new_check_box_')
      import :: c_int32_t, c_char, c_size_t, c_ptr
      integer(c_int32_t), intent(in) :: window, rect(4)
      character(kind=c_char), intent(in) :: label(*)
      type(c_ptr), value :: hook
      integer(c_size_t), value :: label_len
    end function c_new_check_box
    integer(c_int32_t) function c_new_slider(window, rect, imin, imax, hook) &
        bind(c, name='new_slider_')
      import :: c_int32_t, c_ptr
      integer(c_int32_t), intent(in) :: window, rect(4), imin, imax
      type(c_ptr), value :: hook
    end function c_new_slider
    integer(c_int32_t) function c_new_progress_bar(window, rect) bind(c, name='new_progress_bar_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: window, rect(4)
    end function c_new_progress_bar
    integer(c_int32_t) function c_get_control_value(control) bind(c, name='get_control_value_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: control
    end function c_get_control_value
    subroutine c_set_control_value(control, value) bind(c, name='set_control_value_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: control, value
    end subroutine c_set_control_value
    ! Choices, radio buttons, number boxes, live sliders and text views.
    integer(c_int32_t) function c_new_choice(window, rect, hook) bind(c, name='new_choice_')
      import :: c_int32_t, c_ptr
      integer(c_int32_t), intent(in) :: window, rect(4)
      type(c_ptr), value :: hook
    end function c_new_choice
    subroutine c_add_choice_item(choice, text, text_len) bind(c, name='add_choice_item_')
      import :: c_int32_t, c_char, c_size_t
      integer(c_int32_t), intent(in) :: choice
      character(kind=c_char), intent(in) :: text(*)
      integer(c_size_t), value :: text_len
    end subroutine c_add_choice_item
    integer(c_int32_t) function c_new_radio_button(window, rect, label, igroup, hook, label_len) &
        bind(c, name='new_radio_button_')
      import :: c_int32_t, c_char, c_size_t, c_ptr
      integer(c_int32_t), intent(in) :: window, rect(4), igroup
      character(kind=c_char), intent(in) :: label(*)
      type(c_ptr), value :: hook
      integer(c_size_t), value :: label_len
    end function c_new_radio_button
    integer(c_int32_t) function c_new_number_box(window, rect, value, vmin, vmax, hook) &
        bind(c, name='new_number_box_')
      import :: c_int32_t, c_float, c_ptr
      integer(c_int32_t), intent(in) :: window, rect(4)
      real(c_float), intent(in) :: value, vmin, vmax
      type(c_ptr), value :: hook
    end function c_new_number_box
    subroutine c_get_control_real(control, value) bind(c, name='get_control_real_')
      import :: c_int32_t, c_float
      integer(c_int32_t), intent(in) :: control
      real(c_float), intent(inout) :: value
    end subroutine c_get_control_real
    subroutine c_set_control_real(control, value) bind(c, name='set_control_real_')
      import :: c_int32_t, c_float
      integer(c_int32_t), intent(in) :: control
      real(c_float), intent(in) :: value
    end subroutine c_set_control_real
    subroutine c_get_control_real_d(control, value) bind(c, name='get_control_real_d_')
      import :: c_int32_t, c_double
      integer(c_int32_t), intent(in) :: control
      real(c_double), intent(inout) :: value
    end subroutine c_get_control_real_d
    subroutine c_set_control_real_d(control, value) bind(c, name='set_control_real_d_')
      import :: c_int32_t, c_double
      integer(c_int32_t), intent(in) :: control
      real(c_double), intent(in) :: value
    end subroutine c_set_control_real_d
    subroutine c_set_slider_live(slider, flag) bind(c, name='set_slider_live_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: slider, flag
    end subroutine c_set_slider_live
    integer(c_int32_t) function c_new_text_view(window, rect) bind(c, name='new_text_view_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: window, rect(4)
    end function c_new_text_view
    subroutine c_append_text(view, line, line_len) bind(c, name='append_text_')
      import :: c_int32_t, c_char, c_size_t
      integer(c_int32_t), intent(in) :: view
      character(kind=c_char), intent(in) :: line(*)
      integer(c_size_t), value :: line_len
    end subroutine c_append_text

    integer(c_int32_t) function c_check_event() bind(c, name='check_event_')
      import :: c_int32_t
    end function c_check_event
    subroutine c_set_close_hook(window, hook) bind(c, name='set_close_hook_')
      import :: c_int32_t, c_ptr
      integer(c_int32_t), intent(in) :: window
      type(c_ptr), value :: hook
    end subroutine c_set_close_hook
    subroutine c_close_window(window) bind(c, name='close_window_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: window
    end subroutine c_close_window
    integer(c_int32_t) function c_new_drawing(window, rect, hook) bind(c, name='new_drawing_')
      import :: c_int32_t, c_ptr
      integer(c_int32_t), intent(in) :: window, rect(4)
      type(c_ptr), value :: hook
    end function c_new_drawing
    subroutine c_set_drawing_scale(drawing, xmin, xmax, ymin, ymax) &
        bind(c, name='set_drawing_scale_')
      import :: c_int32_t, c_float
      integer(c_int32_t), intent(in) :: drawing
      real(c_float), intent(in) :: xmin, xmax, ymin, ymax
    end subroutine c_set_drawing_scale
    subroutine c_set_drawing_color(drawing, red, green, blue) bind(c, name='set_drawing_color_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: drawing, red, green, blue
    end subroutine c_set_drawing_color
    subroutine c_set_line_width(drawing, width) bind(c, name='set_line_width_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: drawing, width
    end subroutine c_set_line_width
    subroutine c_set_line_style(drawing, style) bind(c, name='set_line_style_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: drawing, style
    end subroutine c_set_line_style
    subroutine c_set_marker(drawing, shape, size) bind(c, name='set_marker_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: drawing, shape, size
    end subroutine c_set_marker
    subroutine c_set_text_size(drawing, size) bind(c, name='set_text_size_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: drawing, size
    end subroutine c_set_text_size
    subroutine c_draw_line(drawing, x1, y1, x2, y2) bind(c, name='draw_line_')
      import :: c_int32_t, c_float
      integer(c_int32_t), intent(in) :: drawing
      real(c_float), intent(in) :: x1, y1, x2, y2
    end subroutine c_draw_line
    subroutine c_draw_polyline(drawing, n, x, y) bind(c, name='draw_polyline_')
      import :: c_int32_t, c_float
      integer(c_int32_t), intent(in) :: drawing, n
      real(c_float), intent(in) :: x(*), y(*)
    end subroutine c_draw_polyline
    subroutine c_draw_markers(drawing, n, x, y) bind(c, name='draw_markers_')
      import :: c_int32_t, c_float
      integer(c_int32_t), intent(in) :: drawing, n
      real(c_float), intent(in) :: x(*), y(*)
    end subroutine c_draw_markers
    ! markers: 1 draw_markers, 0 draw_polyline; an n above either size is
    ! reported there.
    subroutine c_draw_points(markers, drawing, n, x, y, x_size, y_size) &
        bind(c, name='appwrap_draw_points')
      import :: c_int32_t, c_float, c_int64_t
      integer(c_int32_t), value :: markers
      integer(c_int32_t), intent(in) :: drawing, n
      real(c_float), intent(in) :: x(*), y(*)
      integer(c_int64_t), value :: x_size, y_size
    end subroutine c_draw_points
    ! DOUBLE PRECISION drawing.
    subroutine c_set_drawing_scale_d(drawing, xmin, xmax, ymin, ymax) &
        bind(c, name='set_drawing_scale_d_')
      import :: c_int32_t, c_double
      integer(c_int32_t), intent(in) :: drawing
      real(c_double), intent(in) :: xmin, xmax, ymin, ymax
    end subroutine c_set_drawing_scale_d
    subroutine c_draw_polyline_d(drawing, n, x, y) bind(c, name='draw_polyline_d_')
      import :: c_int32_t, c_double
      integer(c_int32_t), intent(in) :: drawing, n
      real(c_double), intent(in) :: x(*), y(*)
    end subroutine c_draw_polyline_d
    subroutine c_draw_markers_d(drawing, n, x, y) bind(c, name='draw_markers_d_')
      import :: c_int32_t, c_double
      integer(c_int32_t), intent(in) :: drawing, n
      real(c_double), intent(in) :: x(*), y(*)
    end subroutine c_draw_markers_d
    subroutine c_draw_points_d(markers, drawing, n, x, y, x_size, y_size) &
        bind(c, name='appwrap_draw_points_d')
      import :: c_int32_t, c_double, c_int64_t
      integer(c_int32_t), value :: markers
      integer(c_int32_t), intent(in) :: drawing, n
      real(c_double), intent(in) :: x(*), y(*)
      integer(c_int64_t), value :: x_size, y_size
    end subroutine c_draw_points_d
    ! Images of 2-D fields and contours; which: 0 draw_image, 1 draw_image_d,
    ! 2 draw_contours, 3 draw_contours_d, whose nx, ny (and nlev) are
    ! checked against the arrays' shapes there.
    subroutine c_check_grid(which, nx, ny, z_rows, z_columns, nlev, levels_size) &
        bind(c, name='appwrap_check_grid')
      import :: c_int32_t, c_int64_t
      integer(c_int32_t), value :: which, nlev
      integer(c_int32_t), intent(in) :: nx, ny
      integer(c_int64_t), value :: z_rows, z_columns, levels_size
    end subroutine c_check_grid
    subroutine c_draw_image(drawing, nx, ny, z, zmin, zmax, x1, y1, x2, y2) &
        bind(c, name='draw_image_')
      import :: c_int32_t, c_float
      integer(c_int32_t), intent(in) :: drawing, nx, ny
      real(c_float), intent(in) :: z(*), zmin, zmax, x1, y1, x2, y2
    end subroutine c_draw_image
    subroutine c_draw_image_d(drawing, nx, ny, z, zmin, zmax, x1, y1, x2, y2) &
        bind(c, name='draw_image_d_')
      import :: c_int32_t, c_double
      integer(c_int32_t), intent(in) :: drawing, nx, ny
      real(c_double), intent(in) :: z(*), zmin, zmax, x1, y1, x2, y2
    end subroutine c_draw_image_d
    subroutine c_set_color_map(drawing, name, name_len) bind(c, name='set_color_map_')
      import :: c_int32_t, c_char, c_size_t
      integer(c_int32_t), intent(in) :: drawing
      character(kind=c_char), intent(in) :: name(*)
      integer(c_size_t), value :: name_len
    end subroutine c_set_color_map
    subroutine c_draw_color_bar(drawing, label, label_len) bind(c, name='draw_color_bar_')
      import :: c_int32_t, c_char, c_size_t
      integer(c_int32_t), intent(in) :: drawing
      character(kind=c_char), intent(in) :: label(*)
      integer(c_size_t), value :: label_len
    end subroutine c_draw_color_bar
    subroutine c_draw_contours(drawing, nx, ny, z, nlev, levels, x1, y1, x2, y2) &
        bind(c, name='draw_contours_')
      import :: c_int32_t, c_float
      integer(c_int32_t), intent(in) :: drawing, nx, ny, nlev
      real(c_float), intent(in) :: z(*), levels(*), x1, y1, x2, y2
    end subroutine c_draw_contours
    subroutine c_draw_contours_d(drawing, nx, ny, z, nlev, levels, x1, y1, x2, y2) &
        bind(c, name='draw_contours_d_')
      import :: c_int32_t, c_double
      integer(c_int32_t), intent(in) :: drawing, nx, ny, nlev
      real(c_double), intent(in) :: z(*), levels(*), x1, y1, x2, y2
    end subroutine c_draw_contours_d
    subroutine c_draw_box(drawing, x1, y1, x2, y2, fill) bind(c, name='draw_box_')
      import :: c_int32_t, c_float
      integer(c_int32_t), intent(in) :: drawing, fill
      real(c_float), intent(in) :: x1, y1, x2, y2
    end subroutine c_draw_box
    subroutine c_draw_text(drawing, x, y, text, text_len) bind(c, name='draw_text_')
      import :: c_int32_t, c_float, c_char, c_size_t
      integer(c_int32_t), intent(in) :: drawing
      real(c_float), intent(in) :: x, y
      character(kind=c_char), intent(in) :: text(*)
      integer(c_size_t), value :: text_len
    end subroutine c_draw_text
    subroutine c_draw_axes(drawing, xlabel, ylabel, xlabel_len, ylabel_len) &
        bind(c, name='draw_axes_')
      import :: c_int32_t, c_char, c_size_t
      integer(c_int32_t), intent(in) :: drawing
      character(kind=c_char), intent(in) :: xlabel(*), ylabel(*)
      integer(c_size_t), value :: xlabel_len, ylabel_len
    end subroutine c_draw_axes
    subroutine c_clear_drawing(drawing) bind(c, name='clear_drawing_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: drawing
    end subroutine c_clear_drawing
    subroutine c_get_drawing_point(drawing, x, y) bind(c, name='get_drawing_point_')
      import :: c_int32_t, c_float
      integer(c_int32_t), intent(in) :: drawing
      real(c_float), intent(inout) :: x, y
    end subroutine c_get_drawing_point
    integer(c_int32_t) function c_save_drawing(drawing, file, file_len) &
        bind(c, name='save_drawing_')
      import :: c_int32_t, c_char, c_size_t
      integer(c_int32_t), intent(in) :: drawing
      character(kind=c_char), intent(in) :: file(*)
      integer(c_size_t), value :: file_len
    end function c_save_drawing
    subroutine c_set_drawing_zoom(drawing, flag) bind(c, name='set_drawing_zoom_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: drawing, flag
    end subroutine c_set_drawing_zoom
    subroutine c_get_drawing_view(drawing, xmin, xmax, ymin, ymax) &
        bind(c, name='get_drawing_view_')
      import :: c_int32_t, c_float
      integer(c_int32_t), intent(in) :: drawing
      real(c_float), intent(inout) :: xmin, xmax, ymin, ymax
    end subroutine c_get_drawing_view
    ! Series and decoration.
    subroutine c_set_legend_text(drawing, text, text_len) bind(c, name='set_legend_text_')
      import :: c_int32_t, c_char, c_size_t
      integer(c_int32_t), intent(in) :: drawing
      character(kind=c_char), intent(in) :: text(*)
      integer(c_size_t), value :: text_len
    end subroutine c_set_legend_text
    subroutine c_draw_legend(drawing, ipos) bind(c, name='draw_legend_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: drawing, ipos
    end subroutine c_draw_legend
    subroutine c_draw_grid(drawing) bind(c, name='draw_grid_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: drawing
    end subroutine c_draw_grid
    subroutine c_draw_title(drawing, text, text_len) bind(c, name='draw_title_')
      import :: c_int32_t, c_char, c_size_t
      integer(c_int32_t), intent(in) :: drawing
      character(kind=c_char), intent(in) :: text(*)
      integer(c_size_t), value :: text_len
    end subroutine c_draw_title
    subroutine c_draw_error_bars(drawing, n, x, y, dy) bind(c, name='draw_error_bars_')
      import :: c_int32_t, c_float
      integer(c_int32_t), intent(in) :: drawing, n
      real(c_float), intent(in) :: x(*), y(*), dy(*)
    end subroutine c_draw_error_bars
    subroutine c_draw_error_bars_d(drawing, n, x, y, dy) bind(c, name='draw_error_bars_d_')
      import :: c_int32_t, c_double
      integer(c_int32_t), intent(in) :: drawing, n
      real(c_double), intent(in) :: x(*), y(*), dy(*)
    end subroutine c_draw_error_bars_d
    subroutine c_scale_to_data(drawing, n, x, y) bind(c, name='scale_to_data_')
      import :: c_int32_t, c_float
      integer(c_int32_t), intent(in) :: drawing, n
      real(c_float), intent(in) :: x(*), y(*)
    end subroutine c_scale_to_data
    subroutine c_scale_to_data_d(drawing, n, x, y) bind(c, name='scale_to_data_d_')
      import :: c_int32_t, c_double
      integer(c_int32_t), intent(in) :: drawing, n
      real(c_double), intent(in) :: x(*), y(*)
    end subroutine c_scale_to_data_d
    subroutine c_set_log_scale(drawing, ixlog, iylog) bind(c, name='set_log_scale_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: drawing, ixlog, iylog
    end subroutine c_set_log_scale
    ! which: 0 draw_error_bars, 1 its _d, 2 scale_to_data, 3 its _d; an n
    ! above size is reported there.
    subroutine c_decor_size(which, n, size) bind(c, name='appwrap_decor_size')
      import :: c_int32_t, c_int64_t
      integer(c_int32_t), value :: which
      integer(c_int32_t), intent(in) :: n
      integer(c_int64_t), value :: size
    end subroutine c_decor_size

    integer(c_int32_t) function c_new_row(parent) bind(c, name='new_row_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: parent
    end function c_new_row
    integer(c_int32_t) function c_new_column(parent) bind(c, name='new_column_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: parent
    end function c_new_column
    subroutine c_set_stretch(control, flag) bind(c, name='set_stretch_')
      import :: c_int32_t
      integer(c_int32_t), intent(in) :: control, flag
    end subroutine c_set_stretch

    integer(c_int32_t) function c_new_timer(ims, hook) bind(c, name='new_timer_')
      import :: c_int32_t, c_ptr
      integer(c_int32_t), intent(in) :: ims
      type(c_ptr), value :: hook
    end function c_new_timer

    integer(c_size_t) function c_strlen(text) bind(c, name='strlen')
      import :: c_size_t, c_ptr
      type(c_ptr), value :: text
    end function c_strlen
  end interface

contains

  ! Application and events.

  subroutine new_app()
    call c_new_app()
  end subroutine new_app

  subroutine del_app()
    call c_del_app()
  end subroutine del_app

  subroutine main_loop()
    call c_main_loop()
  end subroutine main_loop

  ! 0 once the application has ended, the handle of a menu item or control
  ! created with APPWRAP_POLL that was activated, else 1.
  integer function wait_event()
    wait_event = c_wait_event()
  end function wait_event

  ! Windows, menus, text boxes and buttons. rect: x, y, width, height.

  integer function new_window(rect, title, style)
    integer, intent(in) :: rect(4), style
    character(*), intent(in) :: title
    new_window = c_new_window(rect, title, style, len(title, c_size_t))
  end function new_window

  subroutine show_window(window)
    integer, intent(in) :: window
    call c_show_window(window)
  end subroutine show_window

  integer function new_menu_bar(window)
    integer, intent(in) :: window
    new_menu_bar = c_new_menu_bar(window)
  end function new_menu_bar

  integer function new_menu(bar, name)
    integer, intent(in) :: bar
    character(*), intent(in) :: name
    new_menu = c_new_menu(bar, name, len(name, c_size_t))
  end function new_menu

  ! The shortcut is Ctrl plus the first character of key.
  integer function new_menu_item_hook(menu, name, key, hook)
    integer, intent(in) :: menu
    character(*), intent(in) :: name, key
    procedure(appwrap_hook) :: hook
    new_menu_item_hook = c_new_menu_item(menu, name, key, hook_address(hook), &
                                         len(name, c_size_t), len(key, c_size_t))
  end function new_menu_item_hook

  integer function new_menu_item_code(menu, name, key, hook)
    integer, intent(in) :: menu, hook
    character(*), intent(in) :: name, key
    new_menu_item_code = c_new_menu_item(menu, name, key, code_address(hook), &
                                         len(name, c_size_t), len(key, c_size_t))
  end function new_menu_item_code

  integer function new_text_box(window, rect, text)
    integer, intent(in) :: window, rect(4)
    character(*), intent(in) :: text
    new_text_box = c_new_text_box(window, rect, text, len(text, c_size_t))
  end function new_text_box

  ! The control's whole text: no padding, no cut.
  function get_control_text(control) result(text)
    integer, intent(in) :: control
    character(:), allocatable :: text
    text = copied(c_control_text(control))
  end function get_control_text

  ! Tables: a grid of nrows by ncols cells, rows and columns from 1; the
  ! hook runs after the user edited a cell.
  integer function new_table_hook(window, rect, nrows, ncols, hook)
    integer, intent(in) :: window, rect(4), nrows, ncols
    procedure(appwrap_hook) :: hook
    new_table_hook = c_new_table(window, rect, nrows, ncols, hook_address(hook))
  end function new_table_hook

  integer function new_table_code(window, rect, nrows, ncols, hook)
    integer, intent(in) :: window, rect(4), nrows, ncols, hook
    new_table_code = c_new_table(window, rect, nrows, ncols, code_address(hook))
  end function new_table_code

  subroutine set_table_header(table, icol, text)
    integer, intent(in) :: table, icol
    character(*), intent(in) :: text
    call c_set_table_header(table, icol, text, len(text, c_size_t))
  end subroutine set_table_header

  subroutine set_table_cell(table, irow, icol, text)
    integer, intent(in) :: table, irow, icol
    character(*), intent(in) :: text
    call c_set_table_cell(table, irow, icol, text, len(text, c_size_t))
  end subroutine set_table_cell

  ! The cell's whole text: no padding, no cut.
  function get_table_cell(table, irow, icol) result(text)
    integer, intent(in) :: table, irow, icol
    character(:), allocatable :: text
    text = copied(c_table_cell_text(table, irow, icol))
  end function get_table_cell

  ! Rows 1..n of the column, as the fewest digits that read back exactly.
  ! An n above size(x) ends the program with one line.
  subroutine set_table_column_real_s(table, icol, n, x)
    integer, intent(in) :: table, icol, n
    real, intent(in) :: x(:)
    real, allocatable :: copy(:)
    copy = x ! the C side takes one array for both ways
    call c_table_column(1_c_int32_t, table, icol, n, copy, size(x, kind=c_int64_t))
  end subroutine set_table_column_real_s

  ! Rows 1..n of the column; a cell that holds no number gives NaN.
  subroutine get_table_column_real_s(table, icol, n, x)
    integer, intent(in) :: table, icol, n
    real, intent(inout) :: x(:)
    call c_table_column(0_c_int32_t, table, icol, n, x, size(x, kind=c_int64_t))
  end subroutine get_table_column_real_s

  subroutine set_table_column_real_d(table, icol, n, x)
    integer, intent(in) :: table, icol, n
    real(c_double), intent(in) :: x(:)
    real(c_double), allocatable :: copy(:)
    copy = x
    call c_table_column_d(1_c_int32_t, table, icol, n, copy, size(x, kind=c_int64_t))
  end subroutine set_table_column_real_d

  subroutine get_table_column_real_d(table, icol, n, x)
    integer, intent(in) :: table, icol, n
    real(c_double), intent(inout) :: x(:)
    call c_table_column_d(0_c_int32_t, table, icol, n, x, size(x, kind=c_int64_t))
  end subroutine get_table_column_real_d

  ! flag 1: the user may edit the column; 0: not.
  subroutine set_table_editable(table, icol, flag)
    integer, intent(in) :: table, icol, flag
    call c_set_table_editable(table, icol, flag)
  end subroutine set_table_editable

  ! The cell last edited or selected; 0 0 before any.
  subroutine get_table_cursor(table, irow, icol)
    integer, intent(in) :: table
    integer, intent(inout) :: irow, icol
    call c_get_table_cursor(table, irow, icol)
  end subroutine get_table_cursor

  integer function new_tabs(window, rect)
    integer, intent(in) :: window, rect(4)
    new_tabs = c_new_tabs(window, rect)
  end function new_tabs

  ! A page of the tabs: a parent for controls as a window is.
  integer function new_tab(tabs, label)
    integer, intent(in) :: tabs
    character(*), intent(in) :: label
    new_tab = c_new_tab(tabs, label, len(label, c_size_t))
  end function new_tab

  integer function new_button_hook(window, rect, label, hook)
    integer, intent(in) :: window, rect(4)
    character(*), intent(in) :: label
    procedure(appwrap_hook) :: hook
    new_button_hook = c_new_button(window, rect, label, hook_address(hook), len(label, c_size_t))
  end function new_button_hook

  integer function new_button_code(window, rect, label, hook)
    integer, intent(in) :: window, rect(4), hook
    character(*), intent(in) :: label
    new_button_code = c_new_button(window, rect, label, code_address(hook), len(label, c_size_t))
  end function new_button_code

  ! Dialogs. A new_line breaks a message's line.

  subroutine ask_oke(title, message)
    character(*), intent(in) :: title, message
    call c_ask_oke(title, message, len(title, c_size_t), len(message, c_size_t))
  end subroutine ask_oke

  integer function ask_oke_cancel(title, message)
    character(*), intent(in) :: title, message
    ask_oke_cancel = c_ask_oke_cancel(title, message, len(title, c_size_t), len(message, c_size_t))
  end function ask_oke_cancel

  integer function ask_yes_no(title, message)
    character(*), intent(in) :: title, message
    ask_yes_no = c_ask_yes_no(title, message, len(title, c_size_t), len(message, c_size_t))
  end function ask_yes_no

  integer function ask_yes_no_cancel(title, message)
    character(*), intent(in) :: title, message
    ask_yes_no_cancel = c_ask_yes_no_cancel(title, message, len(title, c_size_t), &
                                            len(message, c_size_t))
  end function ask_yes_no_cancel

  ! .true. when cancelled, answer then left as it was; else the whole answer.
  logical function ask_string(title, question, deflt, answer)
    character(*), intent(in) :: title, question, deflt
    character(:), allocatable, intent(inout) :: answer
    ask_string = cancelled(4, title, question, deflt, answer)
  end function ask_string

  logical function ask_file_open(title, question, deflt, answer)
    character(*), intent(in) :: title, question, deflt
    character(:), allocatable, intent(inout) :: answer
    ask_file_open = cancelled(5, title, question, deflt, answer)
  end function ask_file_open

  logical function ask_file_save(title, question, deflt, answer)
    character(*), intent(in) :: title, question, deflt
    character(:), allocatable, intent(inout) :: answer
    ask_file_save = cancelled(6, title, question, deflt, answer)
  end function ask_file_save

  ! The namelist dialog: .true. when cancelled (text then left as it was),
  ! else text holds the edited group whole, in one record.
  logical function ask_namelist(title, text)
    character(*), intent(in) :: title
    character(:), allocatable, intent(inout) :: text
    type(c_ptr) :: reply
    reply = c_ask_namelist(title, text, len(title, c_size_t), len(text, c_size_t))
    ask_namelist = .not. c_associated(reply)
    if (ask_namelist) return
    text = copied(reply)
    call c_release_text(reply)
  end function ask_namelist

  ! The file dialogs' filters: 'Data (*.dat *.txt)|All files (*)'.
  subroutine set_file_types(types)
    character(*), intent(in) :: types
    call c_set_file_types(types, len(types, c_size_t))
  end subroutine set_file_types

  ! List boxes. The first line is first (an empty text: an empty list box).

  integer function new_list_box_hook(window, rect, first, hook)
    integer, intent(in) :: window, rect(4)
    character(*), intent(in) :: first
    procedure(appwrap_hook) :: hook
    new_list_box_hook = c_new_list_box(window, rect, first, hook_address(hook), &
                                       len(first, c_size_t))
  end function new_list_box_hook

  integer function new_list_box_code(window, rect, first, hook)
    integer, intent(in) :: window, rect(4), hook
    character(*), intent(in) :: first
    new_list_box_code = c_new_list_box(window, rect, first, code_address(hook), &
                                       len(first, c_size_t))
  end function new_list_box_code

  subroutine add_list_box_item(list, item)
    integer, intent(in) :: list
    character(*), intent(in) :: item
    call c_add_list_box_item(list, item, len(item, c_size_t))
  end subroutine add_list_box_item

  ! The selected line counted from 0, negative for none.
  integer function get_list_box_item(list)
    integer, intent(in) :: list
    get_list_box_item = c_get_list_box_item(list)
  end function get_list_box_item

  ! Changing controls after creation.

  ! The text of a text box, label, button or check box; a window's title; a
  ! menu's or menu item's name.
  subroutine set_control_text(control, text)
    integer, intent(in) :: control
    character(*), intent(in) :: text
    call c_set_control_text(control, text, len(text, c_size_t))
  end subroutine set_control_text

  ! flag 1 enables, 0 disables.
  subroutine enable_control(control, flag)
    integer, intent(in) :: control, flag
    call c_enable_control(control, flag)
  end subroutine enable_control

  subroutine set_control_hook_hook(control, hook)
    integer, intent(in) :: control
    procedure(appwrap_hook) :: hook
    call c_set_control_hook(control, hook_address(hook))
  end subroutine set_control_hook_hook

  subroutine set_control_hook_code(control, hook)
    integer, intent(in) :: control, hook
    call c_set_control_hook(control, code_address(hook))
  end subroutine set_control_hook_code

  subroutine clear_list_box(list)
    integer, intent(in) :: list
    call c_clear_list_box(list)
  end subroutine clear_list_box

  ! Selects line index (from 0; negative for none); runs no hook.
  subroutine set_list_box_item(list, index)
    integer, intent(in) :: list, index
    call c_set_list_box_item(list, index)
  end subroutine set_list_box_item

  ! Line index (from 0), whole; empty for a line that does not exist.
  function get_list_box_text(list, index) result(text)
    integer, intent(in) :: list, index
    character(:), allocatable :: text
    text = copied(c_list_box_text(list, index))
  end function get_list_box_text

  subroutine add_menu_separator(menu)
    integer, intent(in) :: menu
    call c_add_menu_separator(menu)
  end subroutine add_menu_separator

  ! Labels, check boxes, sliders and progress bars.

  integer function new_label(window, rect, text)
    integer, intent(in) :: window, rect(4)
    character(*), intent(in) :: text
    new_label = c_new_label(window, rect, text, len(text, c_size_t))
  end function new_label

  integer function new_check_box_hook(window, rect, label, hook)
    integer, intent(in) :: window, rect(4)
    character(*), intent(in) :: label
    procedure(appwrap_hook) :: hook
    new_check_box_hook = c_new_check_box(window, rect, label, hook_address(hook), &
                                         len(label, c_size_t))
  end function new_check_box_hook

  integer function new_check_box_code(window, rect, label, hook)
    integer, intent(in) :: window, rect(4), hook
    character(*), intent(in) :: label
    new_check_box_code = c_new_check_box(window, rect, label, code_address(hook), &
                                         len(label, c_size_t))
  end function new_check_box_code

  ! A horizontal slider over imin to imax (imin <= imax), starting at imin.
  integer function new_slider_hook(window, rect, imin, imax, hook)
    integer, intent(in) :: window, rect(4), imin, imax
    procedure(appwrap_hook) :: hook
    new_slider_hook = c_new_slider(window, rect, imin, imax, hook_address(hook))
  end function new_slider_hook

  integer function new_slider_code(window, rect, imin, imax, hook)
    integer, intent(in) :: window, rect(4), imin, imax, hook
    new_slider_code = c_new_slider(window, rect, imin, imax, code_address(hook))
  end function new_slider_code

  integer function new_progress_bar(window, rect)
    integer, intent(in) :: window, rect(4)
    new_progress_bar = c_new_progress_bar(window, rect)
  end function new_progress_bar

  ! A check box 1 or 0, a slider its position, a progress bar its per cent.
  integer function get_control_value(control)
    integer, intent(in) :: control
    get_control_value = c_get_control_value(control)
  end function get_control_value

  ! Clamped into the control's range; runs no hook.
  subroutine set_control_value(control, value)
    integer, intent(in) :: control, value
    call c_set_control_value(control, value)
  end subroutine set_control_value

  ! Choices, radio buttons, number boxes, live sliders and text views.

  ! A drop-down list; its value is the chosen line from 0.
  integer function new_choice_hook(window, rect, hook)
    integer, intent(in) :: window, rect(4)
    procedure(appwrap_hook) :: hook
    new_choice_hook = c_new_choice(window, rect, hook_address(hook))
  end function new_choice_hook

  integer function new_choice_code(window, rect, hook)
    integer, intent(in) :: window, rect(4), hook
    new_choice_code = c_new_choice(window, rect, code_address(hook))
  end function new_choice_code

  subroutine add_choice_item(choice, text)
    integer, intent(in) :: choice
    character(*), intent(in) :: text
    call c_add_choice_item(choice, text, len(text, c_size_t))
  end subroutine add_choice_item

  ! igroup 0 starts a group; a button of a group joins it.
  integer function new_radio_button_hook(window, rect, label, igroup, hook)
    integer, intent(in) :: window, rect(4), igroup
    character(*), intent(in) :: label
    procedure(appwrap_hook) :: hook
    new_radio_button_hook = c_new_radio_button(window, rect, label, igroup, hook_address(hook), &
                                               len(label, c_size_t))
  end function new_radio_button_hook

  integer function new_radio_button_code(window, rect, label, igroup, hook)
    integer, intent(in) :: window, rect(4), igroup, hook
    character(*), intent(in) :: label
    new_radio_button_code = c_new_radio_button(window, rect, label, igroup, code_address(hook), &
                                               len(label, c_size_t))
  end function new_radio_button_code

  ! A field for a REAL in vmin..vmax with up and down steps.
  integer function new_number_box_hook(window, rect, value, vmin, vmax, hook)
    integer, intent(in) :: window, rect(4)
    real, intent(in) :: value, vmin, vmax
    procedure(appwrap_hook) :: hook
    new_number_box_hook = c_new_number_box(window, rect, value, vmin, vmax, hook_address(hook))
  end function new_number_box_hook

  integer function new_number_box_code(window, rect, value, vmin, vmax, hook)
    integer, intent(in) :: window, rect(4), hook
    real, intent(in) :: value, vmin, vmax
    new_number_box_code = c_new_number_box(window, rect, value, vmin, vmax, code_address(hook))
  end function new_number_box_code

  ! A number box's value or a slider's position, as REAL or REAL(8).
  subroutine get_control_real_r4(control, value)
    integer, intent(in) :: control
    real, intent(inout) :: value
    call c_get_control_real(control, value)
  end subroutine get_control_real_r4

  ! Clamped into the range; runs no hook.
  subroutine set_control_real_r4(control, value)
    integer, intent(in) :: control
    real, intent(in) :: value
    call c_set_control_real(control, value)
  end subroutine set_control_real_r4

  subroutine get_control_real_d(control, value)
    integer, intent(in) :: control
    real(c_double), intent(inout) :: value
    call c_get_control_real_d(control, value)
  end subroutine get_control_real_d

  subroutine set_control_real_d(control, value)
    integer, intent(in) :: control
    real(c_double), intent(in) :: value
    call c_set_control_real_d(control, value)
  end subroutine set_control_real_d

  ! flag 1: the slider's hook runs while it is dragged too.
  subroutine set_slider_live(slider, flag)
    integer, intent(in) :: slider, flag
    call c_set_slider_live(slider, flag)
  end subroutine set_slider_live

  ! A read-only log in a fixed-width font; append_text adds one line.
  integer function new_text_view(window, rect)
    integer, intent(in) :: window, rect(4)
    new_text_view = c_new_text_view(window, rect)
  end function new_text_view

  subroutine append_text(view, line)
    integer, intent(in) :: view
    character(*), intent(in) :: line
    call c_append_text(view, line, len(line, c_size_t))
  end subroutine append_text

  ! Events without waiting, and closing.

  ! Handles every pending event and returns at once, as wait_event does.
  integer function check_event()
    check_event = c_check_event()
  end function check_event

  ! From now on the window's close box runs the hook instead of closing it.
  subroutine set_close_hook_hook(window, hook)
    integer, intent(in) :: window
    procedure(appwrap_hook) :: hook
    call c_set_close_hook(window, hook_address(hook))
  end subroutine set_close_hook_hook

  subroutine set_close_hook_code(window, hook)
    integer, intent(in) :: window, hook
    call c_set_close_hook(window, code_address(hook))
  end subroutine set_close_hook_code

  ! Closes the window; the last one ends the application.
  subroutine close_window(window)
    integer, intent(in) :: window
    call c_close_window(window)
  end subroutine close_window

  ! Drawing areas. Coordinates are default REAL or REAL(8) (each generic
  ! has a specific for both), colours and flags INTEGER. Until a scale is
  ! set, coordinates are pixels of the area from its top-left corner, y
  ! downward.

  ! A white drawing area; the hook runs on a click inside it.
  integer function new_drawing_hook(window, rect, hook)
    integer, intent(in) :: window, rect(4)
    procedure(appwrap_hook) :: hook
    new_drawing_hook = c_new_drawing(window, rect, hook_address(hook))
  end function new_drawing_hook

  integer function new_drawing_code(window, rect, hook)
    integer, intent(in) :: window, rect(4), hook
    new_drawing_code = c_new_drawing(window, rect, code_address(hook))
  end function new_drawing_code

  ! xmin..xmax left to right, ymin..ymax bottom to top over the plot frame;
  ! equal or non-finite ends are refused (one line), the scale kept.
  subroutine set_drawing_scale_real(drawing, xmin, xmax, ymin, ymax)
    integer, intent(in) :: drawing
    real, intent(in) :: xmin, xmax, ymin, ymax
    call c_set_drawing_scale(drawing, xmin, xmax, ymin, ymax)
  end subroutine set_drawing_scale_real

  ! The ends kept in double precision.
  subroutine set_drawing_scale_d(drawing, xmin, xmax, ymin, ymax)
    integer, intent(in) :: drawing
    real(c_double), intent(in) :: xmin, xmax, ymin, ymax
    call c_set_drawing_scale_d(drawing, xmin, xmax, ymin, ymax)
  end subroutine set_drawing_scale_d

  ! 0..255 each, clamped; for what is drawn from now on.
  subroutine set_drawing_color(drawing, red, green, blue)
    integer, intent(in) :: drawing, red, green, blue
    call c_set_drawing_color(drawing, red, green, blue)
  end subroutine set_drawing_color

  ! Pixels, at least 1.
  subroutine set_line_width(drawing, width)
    integer, intent(in) :: drawing, width
    call c_set_line_width(drawing, width)
  end subroutine set_line_width

  ! 0 solid, 1 dashed, 2 dotted, 3 dash-dot.
  subroutine set_line_style(drawing, style)
    integer, intent(in) :: drawing, style
    call c_set_line_style(drawing, style)
  end subroutine set_line_style

  ! 0 filled square, 1 circle, 2 triangle, 3 plus, 4 cross, 5 diamond; pixels.
  subroutine set_marker(drawing, shape, size)
    integer, intent(in) :: drawing, shape, size
    call c_set_marker(drawing, shape, size)
  end subroutine set_marker

  ! Pixels.
  subroutine set_text_size(drawing, size)
    integer, intent(in) :: drawing, size
    call c_set_text_size(drawing, size)
  end subroutine set_text_size

  subroutine draw_line_real(drawing, x1, y1, x2, y2)
    integer, intent(in) :: drawing
    real, intent(in) :: x1, y1, x2, y2
    call c_draw_line(drawing, x1, y1, x2, y2)
  end subroutine draw_line_real

  ! A line is a polyline of two points: drawn by draw_polyline_d, it keeps
  ! its place in a narrow scale far from 0.
  subroutine draw_line_double(drawing, x1, y1, x2, y2)
    integer, intent(in) :: drawing
    real(c_double), intent(in) :: x1, y1, x2, y2
    call c_draw_polyline_d(drawing, 2_c_int32_t, [x1, x2], [y1, y2])
  end subroutine draw_line_double

  ! Through the first n points; a NaN or infinite point breaks the line.
  ! An n above size(x) or size(y) ends the program with one line.
  subroutine draw_polyline_real(drawing, n, x, y)
    integer, intent(in) :: drawing, n
    real, intent(in) :: x(:), y(:)
    call c_draw_points(0_c_int32_t, drawing, n, x, y, size(x, kind=c_int64_t), &
                       size(y, kind=c_int64_t))
  end subroutine draw_polyline_real

  ! REAL(8) points, kept as REALs about the first one.
  subroutine draw_polyline_d(drawing, n, x, y)
    integer, intent(in) :: drawing, n
    real(c_double), intent(in) :: x(:), y(:)
    call c_draw_points_d(0_c_int32_t, drawing, n, x, y, size(x, kind=c_int64_t), &
                         size(y, kind=c_int64_t))
  end subroutine draw_polyline_d

  ! A small filled square at each of the first n points; n as draw_polyline.
  subroutine draw_markers_real(drawing, n, x, y)
    integer, intent(in) :: drawing, n
    real, intent(in) :: x(:), y(:)
    call c_draw_points(1_c_int32_t, drawing, n, x, y, size(x, kind=c_int64_t), &
                       size(y, kind=c_int64_t))
  end subroutine draw_markers_real

  subroutine draw_markers_d(drawing, n, x, y)
    integer, intent(in) :: drawing, n
    real(c_double), intent(in) :: x(:), y(:)
    call c_draw_points_d(1_c_int32_t, drawing, n, x, y, size(x, kind=c_int64_t), &
                         size(y, kind=c_int64_t))
  end subroutine draw_markers_d

  ! z(nx, ny) as cells filling (x1,y1)-(x2,y2), z(1,1) at the first corner,
  ! coloured by the map in force over zmin..zmax (clamped; NaN grey). nx
  ! must be size(z, 1) and ny at most size(z, 2), else the program ends
  ! with one line.
  subroutine draw_image_real(drawing, nx, ny, z, zmin, zmax, x1, y1, x2, y2)
    integer, intent(in) :: drawing, nx, ny
    real, intent(in) :: z(:,:)
    real, intent(in) :: zmin, zmax, x1, y1, x2, y2
    call c_check_grid(0_c_int32_t, nx, ny, size(z, 1, kind=c_int64_t), &
                      size(z, 2, kind=c_int64_t), 0_c_int32_t, 0_c_int64_t)
    call c_draw_image(drawing, nx, ny, z, zmin, zmax, x1, y1, x2, y2)
  end subroutine draw_image_real

  ! draw_image for double precision values, kept as REAL.
  subroutine draw_image_d(drawing, nx, ny, z, zmin, zmax, x1, y1, x2, y2)
    integer, intent(in) :: drawing, nx, ny
    real(8), intent(in) :: z(:,:)
    real(8), intent(in) :: zmin, zmax, x1, y1, x2, y2
    call c_check_grid(1_c_int32_t, nx, ny, size(z, 1, kind=c_int64_t), &
                      size(z, 2, kind=c_int64_t), 0_c_int32_t, 0_c_int64_t)
    call c_draw_image_d(drawing, nx, ny, z, zmin, zmax, x1, y1, x2, y2)
  end subroutine draw_image_d

  ! 'viridis' (at first), 'magma', 'gray' or 'coolwarm', for the images after.
  subroutine set_color_map(drawing, name)
    integer, intent(in) :: drawing
    character(*), intent(in) :: name
    call c_set_color_map(drawing, name, len(name, c_size_t))
  end subroutine set_color_map

  ! A bar right of the frame in the last image's colours over its range.
  subroutine draw_color_bar(drawing, label)
    integer, intent(in) :: drawing
    character(*), intent(in) :: label
    call c_draw_color_bar(drawing, label, len(label, c_size_t))
  end subroutine draw_color_bar

  ! Lines where z (at the cells' centres of the image of the same
  ! rectangle) crosses each of the first nlev levels; nx, ny as draw_image.
  subroutine draw_contours_real(drawing, nx, ny, z, nlev, levels, x1, y1, x2, y2)
    integer, intent(in) :: drawing, nx, ny, nlev
    real, intent(in) :: z(:,:), levels(:)
    real, intent(in) :: x1, y1, x2, y2
    call c_check_grid(2_c_int32_t, nx, ny, size(z, 1, kind=c_int64_t), &
                      size(z, 2, kind=c_int64_t), nlev, size(levels, kind=c_int64_t))
    call c_draw_contours(drawing, nx, ny, z, nlev, levels, x1, y1, x2, y2)
  end subroutine draw_contours_real

  ! draw_contours for double precision values, kept as REAL.
  subroutine draw_contours_d(drawing, nx, ny, z, nlev, levels, x1, y1, x2, y2)
    integer, intent(in) :: drawing, nx, ny, nlev
    real(8), intent(in) :: z(:,:), levels(:)
    real(8), intent(in) :: x1, y1, x2, y2
    call c_check_grid(3_c_int32_t, nx, ny, size(z, 1, kind=c_int64_t), &
                      size(z, 2, kind=c_int64_t), nlev, size(levels, kind=c_int64_t))
    call c_draw_contours_d(drawing, nx, ny, z, nlev, levels, x1, y1, x2, y2)
  end subroutine draw_contours_d

  ! A rectangle by two corners, filled when fill is 1.
  subroutine draw_box_real(drawing, x1, y1, x2, y2, fill)
    integer, intent(in) :: drawing, fill
    real, intent(in) :: x1, y1, x2, y2
    call c_draw_box(drawing, x1, y1, x2, y2, fill)
  end subroutine draw_box_real

  ! Drawn through default REAL.
  subroutine draw_box_double(drawing, x1, y1, x2, y2, fill)
    integer, intent(in) :: drawing, fill
    real(c_double), intent(in) :: x1, y1, x2, y2
    call c_draw_box(drawing, real(x1, c_float), real(y1, c_float), real(x2, c_float), &
                    real(y2, c_float), fill)
  end subroutine draw_box_double

  ! The left end of the text's baseline at (x, y).
  subroutine draw_text_real(drawing, x, y, text)
    integer, intent(in) :: drawing
    real, intent(in) :: x, y
    character(*), intent(in) :: text
    call c_draw_text(drawing, x, y, text, len(text, c_size_t))
  end subroutine draw_text_real

  ! Drawn through default REAL.
  subroutine draw_text_double(drawing, x, y, text)
    integer, intent(in) :: drawing
    real(c_double), intent(in) :: x, y
    character(*), intent(in) :: text
    call c_draw_text(drawing, real(x, c_float), real(y, c_float), text, len(text, c_size_t))
  end subroutine draw_text_double

  ! The frame, ticks at round numbers with their values, and the labels.
  subroutine draw_axes(drawing, xlabel, ylabel)
    integer, intent(in) :: drawing
    character(*), intent(in) :: xlabel, ylabel
    call c_draw_axes(drawing, xlabel, ylabel, len(xlabel, c_size_t), len(ylabel, c_size_t))
  end subroutine draw_axes

  ! Empties the drawing; the scale and attributes stay.
  subroutine clear_drawing(drawing)
    integer, intent(in) :: drawing
    call c_clear_drawing(drawing)
  end subroutine clear_drawing

  ! The last click in the area, in its current coordinates; x and y are
  ! left as they were before any click.
  subroutine get_drawing_point_real(drawing, x, y)
    integer, intent(in) :: drawing
    real, intent(inout) :: x, y
    call c_get_drawing_point(drawing, x, y)
  end subroutine get_drawing_point_real

  ! The point as default REALs; x and y are set only after a click (the
  ! REALs start as NaN, which a click never gives).
  subroutine get_drawing_point_double(drawing, x, y)
    use, intrinsic :: ieee_arithmetic, only: ieee_value, ieee_quiet_nan, ieee_is_nan
    integer, intent(in) :: drawing
    real(c_double), intent(inout) :: x, y
    real(c_float) :: px, py
    px = ieee_value(px, ieee_quiet_nan)
    py = px
    call c_get_drawing_point(drawing, px, py)
    if (ieee_is_nan(px)) return
    x = px
    y = py
  end subroutine get_drawing_point_double

  ! PNG, or SVG for a name ending in .svg; 0 when written, else 1 and one
  ! line on standard error (an existing file is then left as it was).
  integer function save_drawing(drawing, file)
    integer, intent(in) :: drawing
    character(*), intent(in) :: file
    save_drawing = c_save_drawing(drawing, file, len(file, c_size_t))
  end function save_drawing

  ! 1: the wheel zooms around the pointer, a left drag pans, a double click
  ! or Home returns to the program's scale; 0: off, the program's scale.
  subroutine set_drawing_zoom(drawing, flag)
    integer, intent(in) :: drawing, flag
    call c_set_drawing_zoom(drawing, flag)
  end subroutine set_drawing_zoom

  ! The range of world coordinates the plot frame shows now.
  subroutine get_drawing_view_real(drawing, xmin, xmax, ymin, ymax)
    integer, intent(in) :: drawing
    real, intent(inout) :: xmin, xmax, ymin, ymax
    call c_get_drawing_view(drawing, xmin, xmax, ymin, ymax)
  end subroutine get_drawing_view_real

  ! The view as default REALs, handed on in REAL(8).
  subroutine get_drawing_view_double(drawing, xmin, xmax, ymin, ymax)
    integer, intent(in) :: drawing
    real(c_double), intent(inout) :: xmin, xmax, ymin, ymax
    real(c_float) :: v(4)
    v = [real(xmin, c_float), real(xmax, c_float), real(ymin, c_float), real(ymax, c_float)]
    call c_get_drawing_view(drawing, v(1), v(2), v(3), v(4))
    xmin = v(1)
    xmax = v(2)
    ymin = v(3)
    ymax = v(4)
  end subroutine get_drawing_view_double
  ! Series and decoration. The next draw_polyline or draw_markers takes
  ! text into the legend (blank: none).
  subroutine set_legend_text(drawing, text)
    integer, intent(in) :: drawing
    character(*), intent(in) :: text
    call c_set_legend_text(drawing, text, len(text, c_size_t))
  end subroutine set_legend_text

  ! The legend inside the frame: ipos 1 upper right, 2 upper left, 3 lower
  ! left, 4 lower right.
  subroutine draw_legend(drawing, ipos)
    integer, intent(in) :: drawing, ipos
    call c_draw_legend(drawing, ipos)
  end subroutine draw_legend

  ! Light lines across the frame at the axes' ticks.
  subroutine draw_grid(drawing)
    integer, intent(in) :: drawing
    call c_draw_grid(drawing)
  end subroutine draw_grid

  ! Centred above the frame.
  subroutine draw_title(drawing, text)
    integer, intent(in) :: drawing
    character(*), intent(in) :: text
    call c_draw_title(drawing, text, len(text, c_size_t))
  end subroutine draw_title

  ! ixlog, iylog: 1 a log10 axis for the scales set from now on, 0 linear.
  subroutine set_log_scale(drawing, ixlog, iylog)
    integer, intent(in) :: drawing, ixlog, iylog
    call c_set_log_scale(drawing, ixlog, iylog)
  end subroutine set_log_scale

  ! A bar y - dy .. y + dy with caps at each of the first n points; an n
  ! above the arrays' size ends the program with one line.
  subroutine draw_error_bars_r(drawing, n, x, y, dy)
    integer, intent(in) :: drawing, n
    real, intent(in) :: x(:), y(:), dy(:)
    call c_decor_size(0_c_int32_t, n, min(size(x, kind=c_int64_t), size(y, kind=c_int64_t), &
                                          size(dy, kind=c_int64_t)))
    call c_draw_error_bars(drawing, n, x, y, dy)
  end subroutine draw_error_bars_r

  subroutine draw_error_bars_d(drawing, n, x, y, dy)
    integer, intent(in) :: drawing, n
    real(c_double), intent(in) :: x(:), y(:), dy(:)
    call c_decor_size(1_c_int32_t, n, min(size(x, kind=c_int64_t), size(y, kind=c_int64_t), &
                                          size(dy, kind=c_int64_t)))
    call c_draw_error_bars_d(drawing, n, x, y, dy)
  end subroutine draw_error_bars_d

  ! The scale of set_drawing_scale over the finite points of the first n,
  ! its ends rounded out to ticks.
  subroutine scale_to_data_r(drawing, n, x, y)
    integer, intent(in) :: drawing, n
    real, intent(in) :: x(:), y(:)
    call c_decor_size(2_c_int32_t, n, min(size(x, kind=c_int64_t), size(y, kind=c_int64_t)))
    call c_scale_to_data(drawing, n, x, y)
  end subroutine scale_to_data_r

  subroutine scale_to_data_d(drawing, n, x, y)
    integer, intent(in) :: drawing, n
    real(c_double), intent(in) :: x(:), y(:)
    call c_decor_size(3_c_int32_t, n, min(size(x, kind=c_int64_t), size(y, kind=c_int64_t)))
    call c_scale_to_data_d(drawing, n, x, y)
  end subroutine scale_to_data_d

  ! Rows and columns: containers in a window, row or column; controls made
  ! in one take their rect as their least size (0: natural) and are placed.
  integer function new_row(parent)
    integer, intent(in) :: parent
    new_row = c_new_row(parent)
  end function new_row

  integer function new_column(parent)
    integer, intent(in) :: parent
    new_column = c_new_column(parent)
  end function new_column

  ! flag 1: a share of the room the container gains; 0: none.
  subroutine set_stretch(control, flag)
    integer, intent(in) :: control, flag
    call c_set_stretch(control, flag)
  end subroutine set_stretch

  ! Timers: the hook every ims milliseconds (ims >= 1) inside the loops;
  ! set_control_value, get_control_value and enable_control change, read,
  ! stop and start it.
  integer function new_timer_hook(ims, hook)
    integer, intent(in) :: ims
    procedure(appwrap_hook) :: hook
    new_timer_hook = c_new_timer(ims, hook_address(hook))
  end function new_timer_hook

  integer function new_timer_code(ims, hook)
    integer, intent(in) :: ims, hook
    new_timer_code = c_new_timer(ims, code_address(hook))
  end function new_timer_code

  ! Helpers.

  ! A procedure hook as the binding takes it: the procedure's address.
  type(c_ptr) function hook_address(hook)
    procedure(appwrap_hook) :: hook
    hook_address = transfer(c_funloc(hook), c_null_ptr)
  end function hook_address

  ! An integer hook as the binding takes it: the address of the integer.
  ! Anything but APPWRAP_POLL or APPWRAP_NO_ACTION is reported there.
  type(c_ptr) function code_address(hook)
    integer, intent(in) :: hook
    hook_code = hook
    code_address = c_loc(hook_code)
  end function code_address

  ! A NUL-terminated text, copied whole.
  function copied(text) result(copy)
    type(c_ptr), intent(in) :: text
    character(:), allocatable :: copy
    character(kind=c_char), pointer :: chars(:)
    integer(c_size_t) :: n, i
    n = c_strlen(text)
    allocate (character(len=n) :: copy)
    if (n == 0) return
    call c_f_pointer(text, chars, [n])
    do i = 1, n
      copy(i:i) = chars(i)
    end do
  end function copied

  ! The text dialogs' shared body.
  logical function cancelled(dialog, title, question, deflt, answer)
    integer, intent(in) :: dialog
    character(*), intent(in) :: title, question, deflt
    character(:), allocatable, intent(inout) :: answer
    type(c_ptr) :: reply
    reply = c_ask_text(dialog, title, question, deflt, len(title, c_size_t), &
                       len(question, c_size_t), len(deflt, c_size_t))
    cancelled = .not. c_associated(reply)
    if (cancelled) return
    answer = copied(reply)
    call c_release_text(reply)
  end function cancelled

end module appwrap
