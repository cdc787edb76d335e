# The probe window's tests, for every platform's test folder.
# name=loop,step,...: the steps are run in order (probe_window.sh)
set(toolkit_window_tests
  "activations=main,handles,screenshot,menu,shortcuts,button,close"
  "list_box=wait,list,close"
  "menu_key_guard=main,menu_guard,escape,close"
  "wait_event_end=wait,shortcuts,close"
  "delete_in_action_main=main,menu,delete"
  "delete_in_action_wait=wait,button,delete"
  "exit_in_action=wait,exit")
