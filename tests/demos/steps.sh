# shellcheck shell=bash
# The steps of the demos' tours, whichever way the window is shown: each
# does what a user does through the tour's actions and checks the trace
# (trace.sh) it gives. The tour defines the actions:
#   window_shot STEM                 a screenshot of the window, with --shots
#   menu_item MENU ITEM [STEM]       File > Quit, Help > About, Help > Help by the
#                                    menu (with STEM, a screenshot of it open)
#   shortcut KEY                     a shortcut key to the window
#   edit_keys KEY...                 keys to the focused text box
#   type_text TEXT                   typed into the focused text box
#   click_text_box, click_button, click_list_empty, click_list_row ROW
#   dialog TITLE MESSAGE STEM KEY    the dialog shows MESSAGE; KEY dismisses it
#   shown_ended                      what shows the user that the program ended
# and sets pid (the program's) and errors (its standard error's file).

# About and Help by their menus, then by their shortcuts, first with no
# control focused and then with the text box focused; the text box's text
# must come through the shortcuts unchanged.
step_menus() {
  window_shot window
  say "Help > About, by the menu"
  menu_item help about help-menu-open
  about_lines
  dialog About "$about_text" about Return
  say "Help > Help, by the menu"
  menu_item help help
  help_lines
  dialog help "$help_text" help Escape
  local focus
  for focus in none text-box; do
    [ "$focus" = text-box ] && say "a click into the text box, which takes the focus" && click_text_box
    say "Ctrl+A (About), focus: $focus"
    shortcut ctrl+a
    about_lines
    dialog About "$about_text" "about-ctrl-a-focus-$focus" Escape
    say "Ctrl+H (Help), focus: $focus"
    shortcut ctrl+h
    help_lines
    dialog help "$help_text" "help-ctrl-h-focus-$focus" Return
  done
  say "the button 'show text': the text box kept its text through the shortcuts"
  click_button
  button_lines "edit regel"
  dialog "Text box" "edit regel" text-after-shortcuts Return
}

# The list box with nothing selected, then with each item selected.
step_listbox() {
  say "a click into the list box below its items: nothing selected"
  click_list_empty
  activation "$H_LIST"
  expect " Control = $(num "$H_LIST")$then_text selected item = $(num -1)"
  dialog "List Box" "Niets geselecteerd" list-none Return
  local row
  for row in 1 2 3; do
    say "a click on item $row of the list box"
    click_list_row "$row"
    activation "$H_LIST"
    expect " Control = $(num "$H_LIST")$then_text selected item = $(num $((row - 1)))"
    dialog "List Box" "Item $row" "list-item$row" Escape
  done
  window_shot window-item3-selected
}

# The button with the text as built, with 30 characters typed (the field
# keeps 25) and with the text box emptied.
step_button() {
  say "the button 'show text', the text as built"
  click_button
  button_lines "edit regel"
  dialog "Text box" "edit regel" text-unchanged Return
  local thirty=abcdefghijklmnopqrstuvwxyz0123
  say "30 characters typed into the text box, then the button"
  click_text_box
  edit_keys End shift+Home
  type_text "$thirty"
  click_button
  button_lines "${thirty:0:25}"
  dialog "Text box" "${thirty:0:25}" text-cut Escape
  say "the text box emptied, then the button"
  click_text_box
  edit_keys End shift+Home BackSpace
  click_button
  button_lines ""
  dialog "Text box" "" text-empty Return
}

# The program's end: waits for the process (bounded), checks status 0 and
# that no trace line is left over.
finish() {
  wait_exit "$pid" "$wait" "$name after its end"
  local status=$?
  pid=""
  [ "$status" -eq 0 ] || {
    cat "$errors" >&2
    fail "$name exited with status $status"
  }
  expect_end
  shown_ended
}

end_quit_key() { say "Ctrl+Q (Quit)"; shortcut ctrl+q; quit_lines; finish; }
end_quit_menu() { say "File > Quit, by the menu"; menu_item file quit; quit_lines; finish; }
