# Runs of the project-level and general modelling commands (included by CMakeLists.txt inside
# its `if(TARGET ZAVCad)`; ${zavs_runs} runs zavs several times in one temporary folder).

# Files and exchange: P.inf of 17 GBK lines with CRLF ends, an OBJ of the whole building and its
# three storeys; an interface file read back changes nothing (its damaged line skipped).
set(inf "iconv -f GBK -t UTF-8 p.inf")
add_test(NAME zavs_exchange_files_write_project_info_and_objects
         COMMAND ${zavs_runs} $<TARGET_FILE:zavs> zavs:exchange_files.zs:0
                 "sh:test $(${inf} | wc -l) = 17 && test $(grep -c $'\\r$' p.inf) = 17"
                 "sh:${inf} | grep -qx $'层数=3\\r' && ${inf} | grep -qx $'总高度=9.6\\r' && ${inf} | grep -qx $'底标高=0\\r'"
                 "sh:${inf} | grep -qx $'标准层数=3\\r' && ${inf} | grep -qx $'计算人防荷载=不计算\\r'"
                 "sh:test \"$(grep '^o ' p.obj | tr '\\n' ' ')\" = 'o Object1 o Object2 o Object3 o Object4 '"
                 "sh:printf '*NODE ; nodes\\n 1, 0, 0, 0\\n2, 6.0, 0, 0\\n  3, abc, 0, 0\\n*ELEMENT ; elements\\n1, 1, 1, 1, 1, 2\\n*NODE\\n9, 1, 1, 1\\n' > p.mgt"
                 zavs:reopen.zs:0
                 zavs:exchange_importgen.zs:0 same-dump)
add_test(NAME zavs_exchange_files_without_storeys
         COMMAND ${zavs_runs} $<TARGET_FILE:zavs> zavs:exchange_no_storeys.zs:0
                 "sh:iconv -f GBK -t UTF-8 q.inf | grep -qx $'总高度=0\\r' && test ! -e q.obj && test -z \"$(ls *.obj 2>/dev/null)\"")

# Storeys, slabs, checks: the model check and the calculation data run their steps in order; the
# slabs formed and removed; the data state shown without a project and after a save.
add_test(NAME zavs_storey_slab_and_check_commands
         COMMAND ${zavs_runs} $<TARGET_FILE:zavs> zavs:storey_checks.zs:0
                 "sh:grep -c '^  6 nodes, 7 grid lines, 7 beams, 2 slabs$' ../logs/out1.txt | grep -qx 2"
                 "sh:grep -qx '  6 nodes, 7 grid lines, 7 beams' ../logs/out1.txt"
                 "sh:grep -q '^module data state 100 (saved)$' ../logs/dump1.txt")

# Exchange without the converter library: each command names it; "zav_exportzdb" keeps the
# data state 3500 that a stub set.
add_test(NAME zavs_exchange_without_the_converter
         COMMAND ${zavs_runs} $<TARGET_FILE:zavs> zavs:exchange_converter.zs:0
                 "sh:grep -qx 'module data state 3500 (saved)' ../logs/dump1.txt")

# The assembly commands refuse the assembly itself; the project assembly leaves one backup.
add_test(NAME zavs_assembly_commands_wait_for_the_assembly
         COMMAND ${zavs_runs} $<TARGET_FILE:zavs> zavs:assembly_refusals.zs:0
                 "sh:test $(ls backup | wc -l) = 1")

# The model moved out of the view keeps its storeys and says where it is.
add_test(NAME zavs_model_moved_out_of_the_view
         COMMAND ${zavs_runs} $<TARGET_FILE:zavs> zavs:exchange_files.zs:0 zavs:reopen.zs:0 zavs:move_database.zs:0
                 "sh:grep -qx 'model outside the view' ../logs/dump3.txt"
                 "sh:grep -vx 'model outside the view' ../logs/dump3.txt | diff - ../logs/dump2.txt")

# The smaller load commands; the outside program is recorded, never started.
add_test(NAME zavs_load_commands
         COMMAND ${zavs_runs} $<TARGET_FILE:zavs> zavs:load_commands.zs:0
                 "sh:grep -q 'ShellExecuteW not started (launcher records only): .*UseQxWe.exe' ../logs/err1.txt")

# Every project-level and general command built so far runs alone by name, without a project and
# on a new one, and ends by itself (exit 0 or 1); without a project none writes a file.
set(general_commands
    zav_exportproinfo zav_exobjs zav_importgen zav_movedatabase
    zav_transjws zav_exportzdbdefault zav_exportzdb_dtlmodel zav_exportzdb zav_exportjws zav_importzdb zav_jws2zav
    zav_assemfloor zav_assemproject zav_assemprojectauto
    zav_formslab zav_removeslab zav_slabsetting zav_setlayersupport zav_modulecheck zav_gencaldata
    zav_ShowDataState zav_refresh_bot zav_inquire zav_hzdsparameter
    zav_explodeload zav_loadgksetup zav_ModifyLoadScaleB zav_ModifyLoadScaleS
    zav_elereplace_wall zav_elereplace_window zav_elereplace_beam zav_elereplace_column zav_elereplace_brace
    zav_elereplace_load zav_breakbrace3d zav_connect_node zav_msgjwizard zav_msgjwizardex zav_msgjYucPlPara
    zav_custommatherial zav_ImportDef zav_group zav_grp_property zav_property zav_jgxxsetup zav_lcyxxssetup
    zav_newjgzf zav_djcl_ssz zav_djcl_snfmhssz zav_djcl_sntjbz zav_djcl_htjmz zav_djcl_gjhntz zav_djcl_del
    zav_RaftY_add zav_rafty_delete zav_rafty_query zav_CompareProj zav_showcompareproj zav_clearcompareproj
    zav_fillerWall_toWall zav_showhide
    zav_changepetrodevice2wall zav_showoverload zav_closeoverload zav_check_overload zav_edit_showload_skin
    zav_formnode zav_edit_move_module_space zav_layers zav_switch_linestate)
add_test(NAME zavs_general_commands_each_alone
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/runs/each_command_alone.sh $<TARGET_FILE:zavs> ${general_commands})

# Commands that wait for parts not built yet say what they wait for and change nothing.
add_test(NAME zavs_waiting_commands_say_what_they_wait_for
         COMMAND ${zavs_runs} $<TARGET_FILE:zavs> zavs:waiting_commands.zs:0
                 "sh:grep -q '^module data state 100 (saved)$' ../logs/dump1.txt")

# The five callback commands, listed by "dump commands" and run by name.
add_test(NAME zavs_callback_commands
         COMMAND ${zavs_runs} $<TARGET_FILE:zavs> zavs:callback_commands.zs:0
                 "sh:grep -q '^zav_changepetrodevice2wall	0	built$' ../logs/out1.txt"
                 "sh:grep -q '^zav_edit_showload_skin	0	built$' ../logs/out1.txt"
                 "sh:grep -q '^module data state 100 (saved)$' ../logs/dump1.txt")

# Node forming by script parameter: "1" changes nothing, "0" forms the pending lines, cut.
add_test(NAME zavs_node_forming_by_script_parameter
         COMMAND ${zavs_runs} $<TARGET_FILE:zavs> zavs:node_forming.zs:0
                 "sh:awk '/^--- model/{n++} n==1 && /^standard storey 1 /{getline; getline; print; exit}' ../logs/out1.txt | grep -qx '  empty'"
                 "sh:grep -qx '  5 nodes, 4 grid lines' ../logs/dump1.txt")

# Display switches leave the model as saved.
add_test(NAME zavs_display_switches_change_no_model
         COMMAND ${zavs_runs} $<TARGET_FILE:zavs> zavs:display_switches.zs:0
                 "sh:awk '/^--- model/ {n++; next} n==1' ../logs/out1.txt | diff - ../logs/dump1.txt")
