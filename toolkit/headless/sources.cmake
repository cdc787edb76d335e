# The headless backend (APPWRAP_DISPLAY=none): every row of the backend
# table without a display, drawing with the native renderer.
set(headless_files app button changes choice controls dialogs drawing fonts form_dialog label
  list_box loop menu number_box radio_button table tabs text_box text_view timers
  value_controls widgetless window driver)
